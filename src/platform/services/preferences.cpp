/*
 * Keeps the preferences in a map in memory: the constructor fills it from the file, the getters
 * and setters touch only the map, and save writes it all back. Loading falls through three stages:
 * the file itself, then the backup once the bad file has been moved aside, then an empty map.
 * Setters pass through set, which keeps out what the file could not hold, so that a saved document
 * can be decoded again. File problems are logged rather than thrown, and reported_ stops repeated
 * notes about the same path.
 */
#include "platform/services/preferences.hpp"

#include <cmath>

#include "platform/core/log.hpp"
#include "platform/services/file_io.hpp"
#include "platform/services/module_lookup.hpp"

namespace platform {

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) { load(); }

std::filesystem::path Preferences::backup_file() const {
  std::filesystem::path backup = file_;
  backup += ".bak";
  return backup;
}

std::optional<std::string> Preferences::not_this_stores_file(const std::filesystem::path& file) {
  // The checks run from the cheapest answer to the content itself; a missing file is no problem,
  // since nothing there could be lost.
  FileContent content = read_file(file, kLargestFile);
  if (content.missing) return std::nullopt;
  if (content.too_large) return content.error + ", far more than this app writes";
  if (!content.bytes) return content.error;
  if (!starts_like_preferences(*content.bytes)) return file.string() + " does not start with a JSON object";
  return std::nullopt;
}

void Preferences::load() {
  // Looked at before it is opened: opening a device may do something.
  std::optional<std::string> problem = not_a_regular_file(file_);
  // When the look already found a problem, the file is not read at all.
  FileContent content = problem ? FileContent{} : read_file(file_, kLargestFile);
  if (content.not_a_file) problem = content.error;  // put there since the look
  if (problem) {
    log_error("cannot use the preferences file: ", *problem, "; it is left as it is and the store starts from defaults");
    return;
  }
  if (content.missing) return;
  // This reason stands when no bytes could be read; bytes that fail to decode replace it below.
  std::string reason = content.too_large ? content.error + ", far more than this app writes" : content.error;
  if (content.bytes) {
    DecodedPreferences decoded = decode_preferences(*content.bytes);
    if (decoded.values) {
      values_ = std::move(*decoded.values);
      return;
    }
    // Without this case an empty file would be described as "it is not JSON".
    reason = content.bytes->empty() ? "it is empty" : decoded.error;
  }

  std::string aside_error;
  // The bad file must leave its path before the backup is written there, or restoring would
  // destroy it. If the move fails, the backup's values are used in memory only.
  auto aside = move_aside(file_, "corrupt", aside_error);
  std::string kept = aside ? "kept it as " + aside->string() : "could not keep it aside: " + aside_error;
  std::string head = concat("the preferences file ", file_.string(), " cannot be used (", reason, "); ", kept, "; ");
  std::string backup_problem;
  auto backup = read_backup(backup_problem);
  if (!backup) {
    log_error(head, backup_problem.empty() ? "" : "the backup " + backup_problem + "; ", "starting from defaults");
    // The backup's trouble has just been logged, so its path is marked to keep report from naming
    // it again.
    if (!backup_problem.empty()) reported_.insert(backup_file());
    return;
  }
  // Only the decoded values are moved out; the raw bytes in backup->first are still needed for the
  // restore.
  values_ = std::move(backup->second);
  // Put the previous save back in place, unless the bad file is still there to lose.
  FileResult restored = aside ? replace_file(file_, backup->first) : FileResult{false, "the bad file is in the way"};
  log_warning(head, "restored the previous save from ", backup_file().string(),
              restored.ok ? "" : " (in memory only: " + restored.error + ")");
  report(restored.notes);
}

std::optional<std::pair<std::string, PrefMap>> Preferences::read_backup(std::string& why) const {
  FileContent content = read_file(backup_file(), kLargestFile);
  if (!content.bytes) {
    // A missing backup leaves why empty, which load takes as nothing to mention.
    if (!content.missing) why = content.error;
    return std::nullopt;
  }
  DecodedPreferences decoded = decode_preferences(*content.bytes);
  if (!decoded.values) {
    why = concat(backup_file().string(), " cannot be used either (", decoded.error, ")");
    return std::nullopt;
  }
  // The raw bytes go along with the values so that load can restore the file exactly as it was,
  // without encoding it again.
  return std::pair{std::move(*content.bytes), std::move(*decoded.values)};
}

void Preferences::report(const std::vector<FileNote>& notes) {
  // insert says whether the path is new to the set, so two notes on one path give one warning,
  // even across several saves.
  for (const FileNote& note : notes)
    if (reported_.insert(note.path).second) log_warning("preferences: ", note.text);
}

bool Preferences::save() {
  // Checked again at each save, because load keeps no record of having refused the path. Without
  // it, a save could try to replace a folder or a device.
  if (auto problem = not_a_regular_file(file_)) {
    log_error("the preferences were not saved: ", *problem);
    return false;
  }
  FileResult written = replace_file(file_, encode_preferences(values_), backup_file());
  if (!written.ok) log_error("the preferences were not saved: ", written.error);
  report(written.notes);
  return written.ok;
}

// Gives null both for an absent key and for a key of another type: with "a" holding the int 3,
// find<float> gives null and get_float returns its fallback, not 3. The pointer leads into values_
// and dies with the entry, so the getters copy from it at once.
template <class T>
const T* Preferences::find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int Preferences::get_int(std::string_view key, int fallback) const {
  const int32_t* v = find<int32_t>(key);
  return v ? *v : fallback;
}

float Preferences::get_float(std::string_view key, float fallback) const {
  const float* v = find<float>(key);
  return v ? *v : fallback;
}

std::string Preferences::get_string(std::string_view key, std::string_view fallback) const {
  const std::string* v = find<std::string>(key);
  return v ? *v : std::string(fallback);
}

void Preferences::set(std::string_view key, PrefValue value) {
  // Saved, it would make the whole file unreadable.
  if (auto* f = std::get_if<float>(&value); f && !std::isfinite(*f)) {
    log_error("the preference \"", key, "\" was not set: ", value_rule(PrefType::float_value), ", not ", value_text(value));
    return;
  }
  if (auto* s = std::get_if<std::string>(&value)) *s = valid_utf8(*s);
  // Keys are mended like strings, so two keys that differ only in broken bytes can become one, and
  // the later set wins. Assigning replaces the type along with the value: a string set over an int
  // leaves a string.
  values_.insert_or_assign(valid_utf8(key), std::move(value));
}

void Preferences::set_int(std::string_view key, int value) { set(key, PrefValue(static_cast<int32_t>(value))); }
void Preferences::set_float(std::string_view key, float value) { set(key, PrefValue(value)); }
void Preferences::set_string(std::string_view key, std::string_view value) { set(key, PrefValue(std::string(value))); }

bool Preferences::has_key(std::string_view key) const { return values_.find(key) != values_.end(); }

// Removes the key from memory only; the file keeps it until the next save. An absent key is
// ignored.
void Preferences::delete_key(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

void Preferences::delete_all() { values_.clear(); }

std::optional<std::string> Preferences::text_of(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return value_text(it->second);
}

std::optional<PrefType> Preferences::type_of_key(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return type_of(it->second);
}

std::vector<Preferences::Entry> Preferences::entries() const {
  std::vector<Entry> out;
  out.reserve(values_.size());
  for (const auto& [key, value] : values_) out.push_back({key, type_of(value), value_text(value)});
  return out;
}

// Aborts the program when the engine holds no Preferences module, so it must not be called before
// the app has added one.
Preferences& prefs() { return required_module<Preferences>("Preferences"); }

}  // namespace platform
