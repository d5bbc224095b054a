#pragma once
// An engine set up as the app sets it up, with a fresh preferences file, in
// one of the baseball scenes; a pitch of "play1" with a swing of "play2" a
// number of frames later, and what became of the ball.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/engine.hpp"
#include "platform/core/math.hpp"

namespace platform {
class Object;
}

namespace games::baseball::testing {

class BaseballTest : public ::testing::Test {
 protected:
  BaseballTest();
  ~BaseballTest() override;

  void load(const std::string& scene);
  void frames(int n);
  platform::Engine& engine() { return *engine_; }
  platform::Object& find(const std::string& name);

  // A contact of the bat with the ball: the pivot's angle and the pitch clock then.
  struct Contact {
    float angle;
    int timing;
    platform::Vec3 velocity;  // of the ball just after
  };
  // "play1" pitches the type; "play2" swings to the pitch's side after swing_delay frames.
  // Runs until the first verdict (phase 5) or 6 s; the contact, if the bat met the ball.
  // swing_side 0 swings to the pitch's side; 1 or 2 force a side.
  std::optional<Contact> pitch_and_swing(int type, int swing_delay, int swing_side = 0);
  // The play banner "play1" showed for the last verdict.
  std::string verdict();

 private:
  std::filesystem::path folder_;
  std::unique_ptr<platform::Engine> engine_;
};

}  // namespace games::baseball::testing
