#pragma once
// A kart scene in a headless engine set up as the app sets it up, with
// pointers on its elements and the race's parts at hand.

#include <string>

#include "games/scene_test.hpp"

namespace games::racing::testing {

// At 60 frames a second whatever the scene asks.
class KartTest : public games::testing::SceneTest {
 protected:
  KartTest();

  // A fresh engine in the scene; one frame runs so that every start has run.
  void load(const std::string& scene, bool versus_computer = false);

  // A race of two laps against the computer on the course, its cameras off and
  // its start tapped where the course has a menu.
  void load_computer_race(const char* course);

  // Taps a mode button and runs the start sequence to "Go".
  void start_race(const char* mode_button = "button1");
  // Frames until the race is decided, at most max_seconds of game time; whether it was.
  bool run_until_decided(double max_seconds, int frame_rate = 60);
};

}  // namespace games::racing::testing
