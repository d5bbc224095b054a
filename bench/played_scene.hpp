#pragma once
// A built scene on an engine set up as the app sets it up, played by a short
// scenario script to the moment a benchmark times. Its preferences live in a
// file of its own, removed at the end.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/app/options.hpp"
#include "platform/core/engine.hpp"

namespace bench {

struct ScenePlay {
  const char* label;   // as the benchmark reports it
  const char* scene;   // the registered name
  const char* script;  // scenario lines that bring it into play
};

// Every built scene, each played into its game.
extern const ScenePlay kMainMenu, kBaseball, kBaseballPC, kSpeed, kPuzzle, kReflexes, kKartRace, kCourtTennis,
    kBasketTennis, kMiniGolf, kShootingDuel, kSlingshotTug, kPaddleBall, kJumpGolf, kOnshotGolf, kTopDownRace,
    kParkour, kHumanFigure;

class PlayedScene {
 public:
  // headless: the app's modules without a window (visibility hooks instead of drawing).
  PlayedScene(const ScenePlay& play, bool headless);
  ~PlayedScene();
  PlayedScene(const PlayedScene&) = delete;
  PlayedScene& operator=(const PlayedScene&) = delete;

  platform::Engine& engine() { return engine_; }
  // Loads the scene and plays its script; the runner's report when that fails.
  std::optional<std::string> start(const std::function<void()>& after_frame = {});
  // One frame of the virtual clock, as the scenario runner steps it.
  void frame();

 private:
  const ScenePlay& play_;
  std::filesystem::path prefs_;
  platform::AppOptions options_;
  platform::Engine engine_{options_.seed};
};

}  // namespace bench
