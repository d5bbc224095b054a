/*
 * Maps names to reader functions and turns values into text; the reader runs again at each read(),
 * so nothing is cached here.
 */
#include "platform/core/state_registry.hpp"

#include <sstream>

namespace platform {

StateRegistry& StateRegistry::instance() {
  static StateRegistry registry;
  return registry;
}

void StateRegistry::add(const std::string& name, std::function<std::string()> read) {
  entries_[name] = std::move(read);
}

std::optional<std::string> StateRegistry::read(const std::string& name) const {
  auto it = entries_.find(name);
  if (it == entries_.end()) return std::nullopt;
  return it->second();
}

std::string state_text(bool v) { return v ? "true" : "false"; }
std::string state_text(int v) { return std::to_string(v); }
std::string state_text(long v) { return std::to_string(v); }
std::string state_text(long long v) { return std::to_string(v); }
// Gives the number, not a character: 'A' becomes "65".
std::string state_text(unsigned char v) { return std::to_string(static_cast<int>(v)); }
std::string state_text(float v) { return state_text(static_cast<double>(v)); }
std::string state_text(double v) {
  std::ostringstream out;
  // Seven significant digits hide float noise: 0.1f widens to about 0.10000000149 and prints as
  // 0.1, while 12345678 prints as 1.234568e+07.
  out.precision(7);
  out << v;
  return out.str();
}
std::string state_text(const std::string& v) { return v; }

}  // namespace platform
