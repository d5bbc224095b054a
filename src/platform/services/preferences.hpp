#pragma once
// The key-value preferences store: int, float and string keys, saved explicitly
// into one JSON file. A key holds one type at a time; reading it as another
// type gives the default.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine_module.hpp"
#include "platform/services/pref_document.hpp"
#include "platform/services/pref_value.hpp"

namespace platform {

struct FileNote;

class Preferences : public EngineModule {
 public:
  // Far more than the app ever writes: a larger file is none of its own.
  static constexpr std::size_t kLargestFile = std::size_t{1} << 20;

  // Loads the file. A missing file is a first run (no keys). A file that cannot be
  // read or parsed, or is larger than kLargestFile, is kept aside as FILE.corrupt-N
  // and reported once; the store then takes the values of the previous save
  // (FILE.bak) when that one is good, and starts empty otherwise. A path that holds
  // something other than a regular file (a folder, a device) is reported and never
  // touched: the store starts empty and does not save.
  explicit Preferences(std::filesystem::path file);

  // Why the file at a path the user named cannot be one this store wrote, so it must
  // be left as it is: it is no regular file, cannot be read, is larger than
  // kLargestFile, or holds something other than a JSON object at its start (a user's
  // notes). Nullopt when there is nothing at the path, or it looks like this store's
  // own file (decoding it may still fail, and then it is kept aside).
  static std::optional<std::string> not_this_stores_file(const std::filesystem::path& file);

  const std::filesystem::path& file() const { return file_; }
  // The file as it was before the last save.
  std::filesystem::path backup_file() const;

  int get_int(std::string_view key, int fallback = 0) const;
  float get_float(std::string_view key, float fallback = 0) const;
  std::string get_string(std::string_view key, std::string_view fallback = "") const;
  void set_int(std::string_view key, int value);
  // NaN and the infinities are no value of the store: they are reported and not set.
  void set_float(std::string_view key, float value);
  // Invalid UTF-8 is stored with U+FFFD in its place.
  void set_string(std::string_view key, std::string_view value);
  void set(std::string_view key, PrefValue value);
  bool has_key(std::string_view key) const;
  void delete_key(std::string_view key);
  void delete_all();

  // Writes the file atomically, keeping the previous one as the backup. False, with
  // the reason logged, when it could not be written; the values in memory stay as set.
  bool save();

  // For tools: the value as text (see value_text), its type, and every key in order.
  std::optional<std::string> text_of(std::string_view key) const;
  std::optional<PrefType> type_of_key(std::string_view key) const;
  struct Entry {
    std::string key;
    PrefType type;
    std::string text;
  };
  std::vector<Entry> entries() const;

 private:
  void load();
  // The previous save's bytes and values, when it is a good file; else why it is not
  // in `why` (left empty when there is none).
  std::optional<std::pair<std::string, PrefMap>> read_backup(std::string& why) const;
  template <class T>
  const T* find(std::string_view key) const;

  // Reports what a file operation noted, once for each name.
  void report(const std::vector<FileNote>& notes);

  std::filesystem::path file_;
  PrefMap values_;
  std::set<std::filesystem::path> reported_;  // names that are no file of this store, told once
};

Preferences& prefs();

}  // namespace platform
