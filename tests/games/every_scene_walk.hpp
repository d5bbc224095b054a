#pragma once
// Plays every scene through its menus, tutorials, play and result in each of
// the five languages, and shows a visitor every text that comes on screen.
//
// A walk is one of the suite's scenario scripts (tests/scenarios/), played from
// the main menu as the scenario tests play it: in a process of its own (a fork,
// so every game's static state starts fresh, as in the app), on an engine at
// 1080x1920, with the language chosen before the app starts. Lines that only
// hold in the script's own language (a text's words, the stored language) are
// left out; every other line still holds, so a walk that goes astray is reported.
//
// A check over every scene in every language walks each of every_scene_walks()
// in each of kLanguages, with a visitor that returns what it finds wrong:
//   for (int language : kLanguages) {
//     WalkResult r = walk_scene(walk, language, [](const WalkPlace& at, const platform::Text& t) { ... });
//     EXPECT_EQ(r.broken, ""); EXPECT_TRUE(r.found.empty());
//   }

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace platform {
class Text;
}

namespace games::testing {

// Langini.Lang: English, Japanese, Indonesian, Chinese, Korean.
inline constexpr int kLanguages[] = {0, 1, 2, 3, 5};

// The walks that together play every scene, by script path under tests/scenarios.
const std::vector<std::string>& every_scene_walks();

// Where a text was seen.
struct WalkPlace {
  std::string walk;   // the script
  int language = 0;
  std::string scene;  // the scene that showed it
};

// Called once for each text each label shows while it is drawn; returns what
// is wrong with it, or nothing. It runs in the walk's process: what it finds
// comes back through the returned line.
using TextVisitor = std::function<std::string(const WalkPlace&, const platform::Text&)>;

struct WalkResult {
  // Texts cut short by their box at 1080x1920 or at 540x960, each with its place.
  std::vector<std::string> cut;
  std::vector<std::string> found;  // what the visitor found wrong
  // Empty when the script played to its end; else the runner's report.
  std::string broken;
  std::set<std::string> scenes;  // every scene shown
};

WalkResult walk_scene(const std::string& walk, int language, const TextVisitor& visit = {});

// The scenes a walk's script names ("scene NAME", "expect scene NAME").
std::set<std::string> scenes_named_by(const std::string& walk);

}  // namespace games::testing
