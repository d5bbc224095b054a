#pragma once
// Custom analytics events: a name and a dictionary of values, appended as one JSON
// line each, {"event": NAME, "values": {...}}, to a file beside the preferences.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/engine_module.hpp"

namespace platform {

struct AnalyticsEvent {
  std::string name;
  nlohmann::json values;  // an object: string keys, string / number / bool values
};

class Analytics : public EngineModule {
 public:
  explicit Analytics(std::filesystem::path file);

  // analytics.jsonl in the folder of the preferences file.
  static std::filesystem::path file_beside(const std::filesystem::path& preferences_file);

  // Values that are not an object are recorded as an empty dictionary, with a warning.
  // A failed write is logged once; the event is still kept in memory. A name that
  // holds no regular file (a pipe, a link) is never written through: a warning.
  void custom_event(std::string_view name, nlohmann::json values = nlohmann::json::object());

  // The events of this run, in order.
  const std::vector<AnalyticsEvent>& events() const { return events_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  std::vector<AnalyticsEvent> events_;
  bool write_failure_reported_ = false;
};

Analytics& analytics();

}  // namespace platform
