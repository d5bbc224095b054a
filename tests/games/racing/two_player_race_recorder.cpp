// Writes tests/scenarios/racing/two_players.scn: it plays the scenario's
// opening through the runner as the app does, then drives both karts as two
// players would, each finger 120 pixels from its wheel's centre, pointing in
// one of 16 directions at the road ahead (the computer's waypoints); player 1
// looks up every 8 frames, player 2 every 40. Each pointer move is written
// down with the frames between, so the script replays the race exactly.
// Off by default; rerun it after a change of the karts' tuning or of the
// first course:
//   build/game_tests --gtest_also_run_disabled_tests --gtest_filter='*TwoPlayerRace*'

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "games/racing/cart3d_cpu.hpp"
#include "games/racing/couse1.hpp"
#include "platform/app/options.hpp"
#include "platform/app/runtime.hpp"
#include "platform/app/scenario_runner.hpp"
#include "platform/core/object.hpp"
#include "shell/variable.hpp"

namespace games::racing::testing {
namespace {

using namespace platform;

constexpr const char* kHeader = R"(# Two players race two laps on the first course, launched from the main menu:
# both hold their wheels and point where the road goes (player 2 looks up
# less often), with a pause in mid-race after which player 1 presses the
# wheel afresh. Player 1 finishes first: "WIN" on the lower half, "LOSE" on
# the upper, and 6 s later the first course is loaded again with its menu.
# Written by tests/games/racing/two_player_race_recorder.cpp; rerun it after a
# change of the karts' tuning or of the first course.
)";

constexpr const char* kOpening = R"(frames 1
tap LangWindow/Close
seconds 3
tap button2
seconds 3.1
expect scene cart3Dver1.0
frames 40
tap button1
expect state variable.MatchPoint 2
seconds 12.6
expect state variable.GamePoint [0,0,0,0,0]
down handl 1
down Canvas3D1/handl 2
)";

constexpr const char* kPause = R"(# The pause in mid-race; afterwards the wheel takes a fresh press.
tap PauseButton
expect state variable.TIMESTOP true
frames 120
tap "return Game"
expect state variable.TIMESTOP false
release 1
down handl 1
)";

constexpr int kPauseAt = 900;  // frames into the race
constexpr float kReach = 120;  // pixels from the wheel's centre

TEST(TwoPlayerRace, DISABLED_WritesTheScenario) {
  const auto prefs = std::filesystem::temp_directory_path() / "kart-recorder-prefs.json";
  std::filesystem::remove(prefs);
  shell::variable::VSCOM = false;
  Engine engine(1);
  AppOptions options;
  options.headless = true;
  options.prefs_path = prefs.string();
  install_platform_modules(engine, options);
  ASSERT_TRUE(engine.load_scene_now("mainMenu"));
  std::ostringstream log;
  ScenarioRunner runner(engine, log);
  auto run = [&](const std::string& lines) { ASSERT_EQ(runner.run(lines, "recorder"), 0) << log.str(); };
  run(kOpening);

  std::ostringstream plan;
  int idle = 0;
  auto flush = [&] {
    if (idle) plan << "frames " << idle << "\n";
    idle = 0;
  };
  const std::vector<Transform*>& road = engine.scene().find_any("CPU")->get_component<cart3DCPU>()->target;
  auto* course = engine.scene().find_any("couse")->get_component<couse1>();
  const char* karts[2] = {"raceCarGreen", "raceCarGreen1"};
  const int look_every[2] = {8, 40};
  Vec2 finger[2];
  int looked[2] = {-1000, -1000};
  for (int frame = 0; frame < 8000 && !course->goal; ++frame) {
    if (frame == kPauseAt) {
      flush();
      plan << kPause;
      run(kPause);
      finger[0] = {};
      looked[0] = frame;
    }
    bool moved = false;
    for (int k = 0; k < 2 && !moved; ++k) {
      if (frame - looked[k] < look_every[k]) continue;
      // Two waypoints beyond the nearest one.
      Vec3 at = engine.scene().find(karts[k])->transform().position();
      size_t nearest = 1;
      for (size_t i = 1; i < road.size(); ++i)
        if (distance(road[i]->position(), at) < distance(road[nearest]->position(), at)) nearest = i;
      Vec3 aim = road[1 + (nearest + 1) % (road.size() - 1)]->position() - at;
      // Player 2's half shows the course turned by 180 degrees.
      float angle = std::atan2(aim.z, aim.x) * kRad2Deg + (k ? 180 : 0);
      angle = std::round(angle / 22.5f) * 22.5f * kDeg2Rad;
      Vec2 want{std::round(kReach * std::cos(angle)), std::round(kReach * std::sin(angle))};
      if (distance(want, finger[k]) < 1) continue;
      flush();
      std::ostringstream move;
      move << "move " << k + 1 << " " << want.x - finger[k].x << " " << want.y - finger[k].y << " 1";
      plan << move.str() << "\n";
      run(move.str());
      finger[k] = want;
      looked[k] = frame;
      moved = true;
    }
    if (!moved) {
      runner.frame();
      ++idle;
    }
  }
  flush();
  ASSERT_TRUE(course->goal);
  const auto& laps = shell::variable::GamePoint;
  ASSERT_EQ(laps[0], 2) << "player 1 is to win";

  std::ofstream out(std::filesystem::path(TEST_SOURCE_DIR) / "scenarios/racing/two_players.scn");
  out << kHeader << kOpening << plan.str() << "expect state variable.GamePoint [2," << laps[1] << ",0,0,0]\n"
      << R"(expect "Text 1" text "WIN"
expect Text2 text "LOSE"
release 1
release 2
seconds 5.6
expect "Text 1" text "WIN"
seconds 0.4
expect state variable.GamePoint [0,0,0]
expect "Text 1" text ""
expect button1 active
)";
  std::filesystem::remove(prefs);
}

}  // namespace
}  // namespace games::racing::testing
