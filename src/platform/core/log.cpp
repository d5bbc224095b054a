/*
 * Passes each line to one replaceable sink, kept in a function-local static so that it exists from
 * the first call, even during static initialisation.
 */
#include "platform/core/log.hpp"

#include <cstdio>

namespace platform {
namespace {

void to_stderr(LogLevel level, std::string_view text) {
  const char* prefix = level == LogLevel::error ? "error: " : level == LogLevel::warning ? "warning: " : "";
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

LogSink& sink() {
  static LogSink s = to_stderr;
  return s;
}

}  // namespace

LogSink set_log_sink(LogSink next) {
  LogSink previous = std::move(sink());
  // An empty function restores stderr, so the sink stays callable.
  sink() = next ? std::move(next) : LogSink(to_stderr);
  return previous;
}

void log_line(LogLevel level, std::string_view text) { sink()(level, text); }

}  // namespace platform
