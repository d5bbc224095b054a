#pragma once
// An engine set up as the app sets it up, with a fresh preferences file, in a
// golf scene: running frames and conditions, taps, finding objects; and for
// jump golf, helpers to skip the practice, run to the match and drive a pad.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/engine.hpp"
#include "platform/core/math.hpp"

namespace platform {
class Object;
class Rigidbody;
}  // namespace platform

namespace games::golf {
class BallColiderJumpGolf;
class joystckJumpGolf;
}  // namespace games::golf

namespace games::golf::testing {

class GolfTest : public ::testing::Test {
 protected:
  GolfTest();
  ~GolfTest() override;

  // Loads the scene on a fresh engine, in one-player mode or not; its menu shown.
  void load_scene(const char* scene, bool one_player);
  // Taps the start menu's start button.
  void choose();
  // Runs until the phase is reached (at most 40 s); the game time then.
  double run_to(uint8_t phase);
  void frames(int n);
  void seconds(double s);
  // Runs frames until the condition holds, at most `limit` game seconds; whether it held.
  template <class F>
  bool run_until(F&& condition, double limit = 30) {
    const double end = engine().time().time + limit;
    while (!condition()) {
      if (engine().time().time > end) return false;
      frames(1);
    }
    return true;
  }
  void tap(const std::string& name);

  platform::Engine& engine() { return *engine_; }
  platform::Object& find(const std::string& name);
  // "Sphere1" or "Sphere2".
  platform::Rigidbody& ball(int player);
  // Puts a ball at a point at rest, as a move in the scene would.
  void put(int player, platform::Vec3 at);

 private:
  std::filesystem::path folder_;
  std::unique_ptr<platform::Engine> engine_;
};

class JumpGolfTest : public GolfTest {
 protected:
  void load(bool one_player = false) { load_scene("JumpGolf", one_player); }
  // Chooses, skips the practice and runs until the match clock runs ("Start" is gone).
  void to_match();
  BallColiderJumpGolf& sensor(int player);
  joystckJumpGolf& pad(int player);
  // A drag of the pad's knob by `by` screen pixels from its rest place, then its release.
  void pull_and_release(int player, platform::Vec2 by);
};

}  // namespace games::golf::testing
