#pragma once
// Named shared values that tools can read ("variable.GameStart", "Langini.Lang").
// Games register their static state here where they define it.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/macros.hpp"

namespace platform {

class StateRegistry {
 public:
  static StateRegistry& instance();
  void add(const std::string& name, std::function<std::string()> read);
  // Empty when the name is not registered.
  std::optional<std::string> read(const std::string& name) const;
  const std::map<std::string, std::function<std::string()>>& entries() const { return entries_; }

 private:
  std::map<std::string, std::function<std::string()>> entries_;
};

struct StateRegistration {
  StateRegistration(const char* name, std::function<std::string()> read) {
    StateRegistry::instance().add(name, std::move(read));
  }
};

// Text of a value as the runner shows it: numbers plainly, bools as true/false.
std::string state_text(bool v);
std::string state_text(int v);
std::string state_text(long v);
std::string state_text(long long v);
std::string state_text(unsigned char v);
std::string state_text(float v);
std::string state_text(double v);
std::string state_text(const std::string& v);
template <class T>
std::string state_text(const std::vector<T>& items) {
  std::string out = "[";
  // Appended piece by piece: GCC 12 at -O3 misreads "," + string as an overlapping copy.
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) out += ',';
    out += state_text(items[i]);
  }
  return out + "]";
}

}  // namespace platform

// At namespace scope: REGISTER_STATE("variable.GameStart", variable::GameStart);
#define REGISTER_STATE(name, value) \
  static const ::platform::StateRegistration PLATFORM_CONCAT(state_registration_, __LINE__)( \
      name, [] { return ::platform::state_text(value); })
