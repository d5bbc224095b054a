/*
 * Keeps the launch counter, the watch counters and the game unlocks in the preference store,
 * reading it afresh on each call. The older watch counter takes precedence over the newer one,
 * both for testing the cap and for counting. Only grant_unlock saves the store itself; the other
 * writers leave that to their caller.
 */
#include "ads/ad_keys.hpp"

#include <charconv>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/services/preferences.hpp"
#include "shell/stored_count.hpp"

namespace ads {

using platform::prefs;

namespace {
constexpr const char* kOlderWatches = "rewardedWachTime";
constexpr const char* kNewerWatches = "NEWrewardedWachTime";
constexpr int kOlderCap = 3;
constexpr int kNewerCap = 10;
}  // namespace

int launch_count() {
  std::string text = prefs().get_string("ADSbool");
  int value = 0;
  // The whole text must parse: "7" gives 7, while "7x", " 7" or a number too large for int gives 0
  // with a warning. An absent or empty value gives 0 silently.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc() && end == text.data() + text.size()) return value;
  if (!text.empty()) platform::log_warning("ADSbool \"", text, "\" is not a number; counting from 0");
  return 0;
}

void set_launch_count(int count) { prefs().set_string("ADSbool", std::to_string(count)); }

bool older_watch_counter_in_force() { return prefs().has_key(kOlderWatches); }

bool watch_cap_reached() {
  if (older_watch_counter_in_force()) return prefs().get_int(kOlderWatches) == kOlderCap;
  return prefs().get_int(kNewerWatches) == kNewerCap;
}

void count_watch() {
  const char* key = older_watch_counter_in_force() ? kOlderWatches : prefs().has_key(kNewerWatches) ? kNewerWatches : nullptr;
  if (!key) return;  // both counters deleted: the pause is granted, nothing is counted
  // Comparing pointers is enough, since key was set from these same constants.
  int cap = key == kOlderWatches ? kOlderCap : kNewerCap;
  int watched = prefs().get_int(key);
  if (watched != cap) prefs().set_int(key, shell::count_up(watched));
}

std::string_view unlock_key_of(std::string_view button_name) {
  if (button_name == "button6") return "unlock1";
  if (button_name == "button8") return "unlock2";
  if (button_name == "button9") return "unlock3";
  return {};
}

void grant_unlock(const std::string& key) {
  prefs().set_int(key, 1);
  set_launch_count(0);
  prefs().save();
  if (platform::Object* lock = platform::engine().scene().find_with_tag(key)) lock->set_active(false);
}

}  // namespace ads
