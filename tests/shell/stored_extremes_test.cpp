// Stored values at the ends of their types, as a damaged or hand-edited preferences
// file may hold them: every entry of the main menu and every launch of a game runs
// (under the sanitizers: with no report) and the ad pause stays within 0 to its full
// length. Odd values otherwise keep their meaning: a language outside the table shows
// English and is kept, a review count past 25 restarts, an unlock that is not 1 stays
// locked.

#include <algorithm>
#include <cfloat>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/services/preferences.hpp"
#include "shell/ad_pause.hpp"
#include "shell/langini.hpp"
#include "shell/main_menu.hpp"
#include "shell/variable.hpp"
#include "shell_fixture.hpp"

namespace shell::testing {
namespace {

using platform::PrefValue;

constexpr int kLowest = std::numeric_limits<int>::min();
constexpr int kHighest = std::numeric_limits<int>::max();

struct Stored {
  std::string key;
  PrefValue value;
};

// An installation that has run before, with every game unlocked, so that each
// button launches unless the row itself locks it.
const Stored kInstalled[] = {
    {"ADSbool", std::string("0")}, {"ADSSTOPTIME", 0},       {"unlock1", 1},         {"unlock2", 1},
    {"unlock3", 1},                {"LangSetting", 1},       {"Lang_ini", 0},        {"Review", 0},
    {"NEWrewardedWachTime", 0},
};

std::vector<Stored> extreme_rows() {
  std::vector<Stored> rows;
  for (const char* key : {"ADSSTOPTIME", "unlock1", "unlock2", "unlock3", "rewardedWachTime", "NEWrewardedWachTime",
                          "Lang_ini", "LangSetting", "Review", "HISORE_HOMERUN", "HISORE_HIT", "HISORE_SANSIN"})
    for (int value : {kLowest, kHighest}) rows.push_back({key, value});
  for (const char* count : {"-2147483648", "2147483647"}) rows.push_back({"ADSbool", std::string(count)});
  for (float best : {FLT_MAX, -FLT_MAX, FLT_TRUE_MIN}) rows.push_back({"JumpGolfScore", best});
  return rows;
}

class StoredExtremes : public ShellTest {
 protected:
  void expect_ad_pause_in_range(const std::string& when) {
    EXPECT_GE(main_menu::ADSSTOPTIME, 0) << when;
    EXPECT_LE(main_menu::ADSSTOPTIME, kAdPauseSeconds) << when;
  }

  // The menu as a visit finds it, with the review prompt (a count past 25 asks for one) closed.
  void enter_menu(int frames_before_taps) {
    ASSERT_TRUE(engine().load_scene_now("mainMenu"));
    frames(frames_before_taps);
    if (platform::Object* prompt = engine().scene().find("rebyu")) {
      tap("rebyu/Close");
      EXPECT_FALSE(prompt->active_in_hierarchy());
    }
  }

  // Counts a watch on the counter in force, unless a running pause keeps the button blind.
  void watch_stop_ads_video() {
    tap("stopAds");
    platform::Object* window = engine().scene().find("AdsWindow");
    if (!window) {
      EXPECT_GT(main_menu::ADSSTOPTIME, 0);
      return;
    }
    tap("AdsWindow/Play");
    seconds(5.5);
    EXPECT_EQ(main_menu::ADSSTOPTIME, kAdPauseSeconds);
  }

  // Runs frames until the game's scene is in, for as long as an interstitial may take.
  bool launched() {
    for (int frame = 0; frame < 12 * 60; ++frame) {
      if (engine().scene().name() != "mainMenu") return true;
      frames(1);
    }
    return false;
  }
};

TEST_F(StoredExtremes, EveryMenuEntryAndLaunchRunsAndTheAdPauseStaysInRange) {
  for (const Stored& row : extreme_rows()) {
    std::string name = row.key + " = " + platform::value_text(row.value);
    SCOPED_TRACE(name);
    // Two players: every game launches. One player: the games without a computer side
    // stay blind, and the best jump-golf time is shown and read.
    for (bool one_player : {false, true}) {
      SCOPED_TRACE(one_player ? "one player" : "two players");
      platform::Preferences& fresh = platform::prefs();
      fresh.delete_all();
      for (const Stored& s : kInstalled) fresh.set(s.key, s.value);
      fresh.set(row.key, row.value);
      ASSERT_TRUE(fresh.save());
      start_engine();  // the app starts on that file
      variable::VSCOM = one_player;
      enter_menu(3 * 60);
      expect_ad_pause_in_range("at the start");
      watch_stop_ads_video();
      expect_ad_pause_in_range("after the stop-ads video");
      if (row.key.ends_with("rewardedWachTime")) {  // counted on, never wrapped
        int stored = std::get<int32_t>(row.value);
        EXPECT_EQ(platform::prefs().get_int(row.key), stored == kHighest ? kHighest : stored + 1);
      }
      int launches = 0;
      for (int button = 1; button <= 9; ++button) {
        std::string button_name = "button" + std::to_string(button);
        SCOPED_TRACE(button_name);
        main_menu::ADSSTOPTIME = kAdPauseSeconds;  // a stop-ads video was just watched
        tap(button_name);
        if (launched()) {
          ++launches;
          frames(60);
        }
        // The file is damaged or edited again while the game runs.
        platform::prefs().set(row.key, row.value);
        enter_menu(40);
        expect_ad_pause_in_range("back in the menu");
      }
      // Only the game a stored unlock key belongs to stays locked.
      std::vector<std::string> locked_keys = {"unlock1", "unlock2"};
      if (!one_player) locked_keys.push_back("unlock3");
      bool locks_one = std::find(locked_keys.begin(), locked_keys.end(), row.key) != locked_keys.end();
      EXPECT_EQ(launches, (one_player ? 6 : 9) - (locks_one ? 1 : 0));
    }

    if (row.key == "Lang_ini") {
      EXPECT_EQ(Langini::Lang, std::get<int32_t>(row.value));  // kept, and shown as English
    }
    if (row.key.starts_with("unlock")) {
      EXPECT_EQ(platform::prefs().get_int(row.key), std::get<int32_t>(row.value));  // still locked
    }
    if (row.key == "Review" && std::get<int32_t>(row.value) == kHighest) {
      EXPECT_EQ(platform::prefs().get_int("Review"), 1);  // restarted by the prompt, then counted
    }
  }
}

}  // namespace
}  // namespace shell::testing
