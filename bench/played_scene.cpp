/*
 * Brings a scene to the moment worth timing and then steps it frame by frame. The constructor
 * builds a private preferences path, options from it and an engine with the app's modules; start()
 * then loads the scene and runs its script, and frame() advances it from there. A caller that
 * needs more modules, such as a renderer, adds them through engine() between construction and
 * start(). The log sink and the shell variables are shared by the whole process, so constructing a
 * second scene sets them again.
 */
#include "played_scene.hpp"

#include <unistd.h>

#include <iostream>
#include <sstream>

#include "platform/app/runtime.hpp"
#include "platform/app/scenario_runner.hpp"
#include "platform/core/log.hpp"
#include "platform/services/analytics.hpp"
#include "shell/variable.hpp"

namespace bench {

const ScenePlay kMainMenu{"mainMenu", "mainMenu", "frames 1\ntap LangWindow/Close\nseconds 4\n"};
const ScenePlay kBaseball{"Baseball in play", "Baseball", "frames 10\ntap button1\nseconds 4\n"};
const ScenePlay kBaseballPC{"baseballPC in play", "baseballPC", "frames 10\ntap button1\nseconds 4\n"};
const ScenePlay kSpeed{"speed in play", "speed", "frames 2\ntap StartPanel/1\nframes 67\nseconds 6\n"};
const ScenePlay kPuzzle{"Pazul in play", "Pazul", "frames 30\ntap button1\nseconds 2\ntap bt1\nseconds 8\n"};
const ScenePlay kReflexes{"Reflexes in play", "Reflexes", "frames 30\ntap bt2\nseconds 4\n"};
const ScenePlay kKartRace{"cart3Dver1.0 in play", "cart3Dver1.0", "frames 40\ntap button1\nseconds 13\n"};
const ScenePlay kCourtTennis{"3dBallGame in play", "3dBallGame", "frames 10\ntap button1\nseconds 3\n"};
const ScenePlay kBasketTennis{"tenis2 in play", "tenis2", "frames 30\ntap button1\nseconds 5.2\n"};
// This script and the next three only let time pass, with no tap.
const ScenePlay kMiniGolf{"miniGolf", "miniGolf", "seconds 2\n"};
const ScenePlay kShootingDuel{"shootingDuel in play", "shootingDuel", "seconds 2.1\n"};
const ScenePlay kSlingshotTug{"slingshotTug in play", "slingshotTug", "seconds 1\n"};
const ScenePlay kPaddleBall{"paddleBall in play", "paddleBall", "frames 150\n"};
const ScenePlay kJumpGolf{"JumpGolf in play", "JumpGolf", "frames 30\ntap button1\nframes 5\ntap skip1\ntap skip2\nseconds 16\n"};
const ScenePlay kOnshotGolf{"OnshotGolf in play", "OnshotGolf",
                            "frames 30\ntap button1\nframes 5\ntap Panel1/Skip\ntap Panel2/Skip\nseconds 3\n"};
// Two pointers, 1 and 2, go down on the two wheels and are moved but never lifted, so both are
// still held when timing begins.
const ScenePlay kTopDownRace{"topDownRace in play", "topDownRace",
                             "frames 97\ndown handl 1\ndown Canvas2/handl 2\nmove 1 200 0\nmove 2 -200 0\nframes 300\n"};
const ScenePlay kParkour{"Parkuiu in play", "Parkuiu", "frames 40\ntap button1\nframes 200\n"};
const ScenePlay kHumanFigure{"humanFigure", "humanFigure", "frames 10\ndrag Pad -100 0 4\nframes 60\n"};

namespace {

platform::AppOptions options_for(const std::filesystem::path& prefs, bool headless) {
  platform::AppOptions o;
  o.prefs_path = prefs.string();
  o.headless = headless;
  return o;
}

// The process id separates benchmarks running side by side, the counter separates scenes within
// one process: process 4321 playing speed first gets bench-4321-1-speed.json.
std::filesystem::path fresh_prefs_path(const ScenePlay& play) {
  static int count = 0;
  return std::filesystem::temp_directory_path() /
         ("bench-" + std::to_string(getpid()) + "-" + std::to_string(++count) + "-" + play.scene + ".json");
}

}  // namespace

// Members are initialised in the order the class declares them: options_ reads prefs_, and engine_
// reads options_.seed, so that order must be kept. The play is held by reference and must outlive
// this object.
PlayedScene::PlayedScene(const ScenePlay& play, bool headless)
    : play_(play), prefs_(fresh_prefs_path(play)), options_(options_for(prefs_, headless)) {
  // The scenes' notes (no sound device, say) would bury the figures.
  platform::set_log_sink([](platform::LogLevel level, std::string_view text) {
    // The sink captures nothing, so it can stay installed after this object is gone.
    if (level != platform::LogLevel::info) std::cerr << text << "\n";
  });
  platform::install_platform_modules(engine_, options_);
  // As a fresh start of the app finds them, whatever scene ran before in this process.
  shell::variable::VSCOM = shell::variable::TIMESTOP = shell::variable::tutorialOn = false;
}

PlayedScene::~PlayedScene() {
  // The overloads taking an error code do not throw when a file was never written or cannot be
  // removed, as a destructor requires.
  std::error_code ignored;
  std::filesystem::remove(prefs_, ignored);
  std::filesystem::remove(platform::Analytics::file_beside(prefs_), ignored);
}

std::optional<std::string> PlayedScene::start(const std::function<void()>& after_frame) {
  if (!engine_.load_scene_now(play_.scene)) return std::string("no scene ") + play_.scene;
  std::ostringstream report;
  platform::ScenarioRunner runner(engine_, report);
  runner.after_frame = after_frame;
  // The report is gathered in memory and handed back only when the run returns non-zero; a
  // successful play discards it.
  if (runner.run(play_.script, play_.label) != 0) return report.str();
  return std::nullopt;
}

void PlayedScene::frame() {
  // Read anew for each frame, so a change of rate by the scene takes effect at once. A target of
  // 30 steps 1/30 s; zero or a negative one falls back to 60.
  int fps = engine_.time().target_frame_rate > 0 ? engine_.time().target_frame_rate : 60;
  engine_.frame(1.0 / fps);
}

}  // namespace bench
