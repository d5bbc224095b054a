/*
 * Ties clean-up to scope: the destructors delete the folder and put the earlier log sink back,
 * also when an ASSERT leaves a test early.
 */
#pragma once
// Test helpers: a fresh folder per test, removed afterwards, and a log recorder.

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/log.hpp"

namespace services_test {

class TempFolder {
 public:
  TempFolder() {
    // mkdtemp overwrites the six X in place, so it needs a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "services-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  // Gives folders their owner permissions back first, as a test may have left one read-only, which
  // would stop the removal. Links are skipped because chmod follows them out of the folder.
  ~TempFolder() {
    std::error_code ec;
    for (auto& entry : std::filesystem::recursive_directory_iterator(path_, ec))
      if (entry.is_directory(ec) && !entry.is_symlink(ec)) ::chmod(entry.path().c_str(), 0700);
    ::chmod(path_.c_str(), 0700);
    std::filesystem::remove_all(path_, ec);
  }
  // A copy would delete the same folder a second time.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// A file that cannot be opened reads as an empty string.
inline std::string read_bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_bytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Collects the log lines while it lives.
class LogRecorder {
 public:
  LogRecorder()
      : previous_(platform::set_log_sink(
            [this](platform::LogLevel level, std::string_view text) { lines.emplace_back(level, text); })) {}
  // Recorders nest, so the inner one must end first.
  ~LogRecorder() { platform::set_log_sink(std::move(previous_)); }
  // The sink holds this object's address, so it must stay in place.
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  std::vector<std::pair<platform::LogLevel, std::string>> lines;

 private:
  platform::LogSink previous_;
};

}  // namespace services_test
