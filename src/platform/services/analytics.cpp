/*
 * Writes each custom event to disk as it arrives, then adds it to the in-memory list, holding no
 * file open between events.
 */
#include "platform/services/analytics.hpp"

#include "platform/core/log.hpp"
#include "platform/services/file_io.hpp"
#include "platform/services/json_text.hpp"
#include "platform/services/module_lookup.hpp"
#include "platform/services/pref_value.hpp"

namespace platform {

Analytics::Analytics(std::filesystem::path file) : file_(std::move(file)) {}

std::filesystem::path Analytics::file_beside(const std::filesystem::path& preferences_file) {
  // A bare "preferences.json" has an empty parent, which gives "analytics.jsonl" in the current
  // folder.
  return preferences_file.parent_path() / "analytics.jsonl";
}

void Analytics::custom_event(std::string_view name, nlohmann::json values) {
  if (!values.is_object()) {
    log_warning("analytics event \"", name, "\" needs a dictionary of values, not ", json_text(values));
    values = nlohmann::json::object();
  }
  AnalyticsEvent event{valid_utf8(name), std::move(values)};
  // Pairs that each start with a string make nlohmann build an object here, not an array of
  // arrays.
  nlohmann::json line = {{"event", event.name}, {"values", event.values}};
  FileResult written = append_to_file(file_, json_text(line) + "\n");
  // The flag is never reset, so one report covers the whole run, though every later event still
  // tries its write.
  if (!written.ok && !write_failure_reported_) {
    // What sits at the name is not the log's: the events are dropped, it stays as it is.
    if (written.not_a_file) log_warning("analytics events are not being recorded: ", written.error);
    else log_error("analytics events are not being recorded: ", written.error);
    write_failure_reported_ = true;
  }
  events_.push_back(std::move(event));
}

Analytics& analytics() { return required_module<Analytics>("Analytics"); }

}  // namespace platform
