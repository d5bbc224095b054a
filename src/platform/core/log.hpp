#pragma once
// One-line diagnostics. The sink is replaceable so tests and the runner can read them.

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { info, warning, error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

// Replaces the sink (stderr by default); returns the previous one.
LogSink set_log_sink(LogSink sink);
void log_line(LogLevel level, std::string_view text);

template <class... A>
std::string concat(const A&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  return out.str();
}
template <class... A>
void log_info(const A&... parts) { log_line(LogLevel::info, concat(parts...)); }
template <class... A>
void log_warning(const A&... parts) { log_line(LogLevel::warning, concat(parts...)); }
template <class... A>
void log_error(const A&... parts) { log_line(LogLevel::error, concat(parts...)); }

}  // namespace platform
