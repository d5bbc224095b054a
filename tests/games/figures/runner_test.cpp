// The runner away from the course: a small scene of ground triggers that a
// held (kinematic) runner is moved across, with its foot sensor, its rig and
// a stick whose output the tests set.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/figures/art.hpp"
#include "games/figures/figures_fixture.hpp"
#include "games/figures/footearth.hpp"
#include "games/figures/rpgjoystick.hpp"
#include "games/figures/rpgplayer.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics3d/colliders.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "shell/ui_kit.hpp"

namespace games::figures::testing {
namespace {

using namespace platform;

// The scene builder is handed over as a plain function and takes no part count, so the count
// reaches it through this global. It has to be set before the scene is loaded.
size_t g_parts = 8;

void trigger(Scene& scene, const char* name, Vec3 at) {
  Object& o = scene.create(name);
  o.transform().set_position(at);
  auto& box = o.add_component<BoxCollider>();
  box.set_size({20, 2, 20});
  box.set_trigger(true);
}

// Two grounds that overlap from x 5 to 10, and a trigger of another name at x 40.
void build_grounds(Scene& scene) {
  trigger(scene, "open2", {0, 0, 0});
  trigger(scene, "open2", {15, 0, 0});
  trigger(scene, "water", {40, 0, 0});
  Object& runner = scene.create("Player");
  runner.transform().set_position({0, FOOTEARTH::kDrop, 0});
  // Kinematic, so neither gravity nor a push moves the runner: it stays at the x and height a test
  // gives it.
  runner.add_component<Rigidbody>().set_kinematic(true);
  auto& player = runner.add_component<RPGPLAYER>();
  player.parts = build_runner_rig(runner);
  // Cuts the finished rig down for the test that wants too few parts; with 8 it changes nothing.
  player.parts.resize(g_parts);
  Object& sensor = scene.create("FootSensor");
  sensor.add_component<Rigidbody>().set_kinematic(true);
  auto& ball = sensor.add_component<SphereCollider>();
  ball.set_radius(1);
  ball.set_trigger(true);
  auto& feet = sensor.add_component<FOOTEARTH>();
  feet.script = &player;
  feet.Player = &runner.transform();
  Object& canvas = scene.create("Canvas");
  canvas.add_component<RectTransform>();
  canvas.add_component<Canvas>();
  player.joystickSceipt = &shell::ui_element(canvas, "joystick", {0, 0}, {100, 100}).add_component<RPGJOYSTICK>();
}

class RunnerTest : public FiguresTest {
 protected:
  // Registers the scene without loading it, so that each test can still choose the part count
  // through start().
  void SetUp() override {
    g_parts = 8;
    put_scene("figures-grounds", build_grounds);
  }
  void TearDown() override { set_log_sink(previous_sink_); }
  void start(size_t parts = 8) {
    g_parts = parts;
    // Installed before the load, because the rig's error may be logged while the scene comes up.
    // The sink keeps errors and drops all other messages. It captures this fixture, so TearDown
    // has to put the previous sink back before the fixture is destroyed.
    previous_sink_ = set_log_sink([this](LogLevel level, std::string_view text) {
      if (level == LogLevel::error) errors_.emplace_back(text);
    });
    load("figures-grounds");
    runner = &component<RPGPLAYER>("Player");
    stick = runner->joystickSceipt;
  }
  void place_at(float x) {
    find("Player").transform().set_position({x, FOOTEARTH::kDrop, 0});
    frames(2);  // the sensor follows, then the physics sees it
  }
  // Writes the stick's output directly, without pointer events; the runner reacts only once frames
  // run. 70 is the length a drag past the stick's travel gives.
  void push(bool on) {
    stick->Drag = on;
    stick->houkou = on ? Vec2{0, 70} : Vec2{};
    stick->degree = -90;  // up
  }
  float height(int part) const { return runner->parts[static_cast<size_t>(part)]->local_position().y; }

  RPGPLAYER* runner = nullptr;
  RPGJOYSTICK* stick = nullptr;
  std::vector<std::string> errors_;

 private:
  LogSink previous_sink_;
};

TEST_F(RunnerTest, TheFootSensorStaysOnTheGroundUntilItHasLeftEveryGroundTrigger) {
  start();
  EXPECT_FALSE(runner->EarthOFF) << "inside the first ground from the start";
  struct Step {
    float x;
    bool off;
    const char* where;
  };
  // The sensor ball has radius 1. At x 15 it spans 14 to 16, past the first ground's edge at 10
  // but inside the second, which ends at 25. At 28 it spans 27 to 29, between that edge and the
  // water's at 30. The order matters: going from 0 over 7 to 15 leaves one ground while the other
  // still holds.
  const Step steps[] = {
      {-30, true, "off every ground"}, {0, false, "on the first"},         {7, false, "on both"},
      {15, false, "left the first, still on the second"}, {28, true, "off both"}, {40, true, "over another trigger"},
      {15, false, "back on the second"},
  };
  for (const Step& s : steps) {
    place_at(s.x);
    EXPECT_EQ(runner->EarthOFF, s.off) << s.where;
  }
}

TEST_F(RunnerTest, AJumpThatNeverLeavesTheGroundEndsAfterHalfASecondAndTheWalkGoesOn) {
  start();
  space(true);
  frames(1);
  space(false);
  ASSERT_EQ(runner->jump, RPGPLAYER::kJumpStarted);
  push(true);
  frames(24);  // 0.4 s: still waiting for the jump, so no walk
  EXPECT_TRUE(runner->jumpwait);
  EXPECT_FALSE(runner->routine_running("FootMove"));
  // With the frames before, this makes 33 frames or 0.55 s since the key press, just past the half
  // second after which the jump is given up.
  frames(8);
  EXPECT_EQ(runner->jump, RPGPLAYER::kReady);
  EXPECT_FALSE(runner->jumpwait);
  EXPECT_TRUE(runner->routine_running("FootMove"));
}

TEST_F(RunnerTest, OffTheGroundTheRunnerIsNeitherPushedNorTurnedNorPosed) {
  start();
  place_at(-30);
  ASSERT_TRUE(runner->EarthOFF);
  // Both rotations are taken once the runner is off the ground and before the push, so a later
  // difference could only come from the push or from the idle pose after it.
  const Quat turned = find("Player").transform().rotation();
  const Quat arm = runner->parts[4]->local_rotation();
  push(true);
  frames(10);
  EXPECT_EQ(runner->rid->drag(), 0);
  EXPECT_FALSE(runner->routine_running("MOVE"));
  EXPECT_EQ(find("Player").transform().rotation(), turned);
  push(false);
  frames(10);
  EXPECT_EQ(runner->parts[4]->local_rotation(), arm);
  place_at(0);
  frames(1);
  // Back on the ground the drag returns, which shows that the 0 above came from being off it.
  EXPECT_EQ(runner->rid->drag(), 10);
}

TEST_F(RunnerTest, TheBreathStartsWhereTheWalkLeftTheBodyAndSnapsBackAtItsSixthTick) {
  start();
  // Part 2 at -9.5 and part 3 at 0 are each 1 above the start pose. Five ticks move both by +0.5,
  // +0.5, 0, -0.5 and -0.5, back to where they began; the sixth sets the start pose's -10.5 and -1
  // whatever the beginning was.
  runner->parts[2]->set_local_position({0, -9.5f, 0});
  runner->parts[3]->set_local_position({0, 0, 0});
  runner->Idling = 0;
  runner->IdlingSteto = 0;
  std::vector<float> legs, body;
  for (int i = 0; i < 60 && legs.size() < 6; ++i) {
    // Read before the frame, so that a changed counter marks the frame that made a tick; heights
    // are recorded on those frames alone. The 60-frame limit ends the loop if the ticks stop.
    const uint8_t tick = runner->IdlingSteto;
    frames(1);
    if (runner->IdlingSteto != tick || (tick == 5 && runner->IdlingSteto == 0)) {
      legs.push_back(height(2));
      body.push_back(height(3));
    }
  }
  EXPECT_EQ(legs, (std::vector<float>{-9, -8.5f, -8.5f, -9, -9.5f, -10.5f}));
  EXPECT_EQ(body, (std::vector<float>{0.5f, 1, 1, 0.5f, 0, -1}));
}

TEST_F(RunnerTest, FewerThanEightPartsAreReportedAndTheRunnerStillMovesUnposed) {
  start(7);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("eight parts"), std::string::npos) << errors_[0];
  push(true);
  frames(30);
  EXPECT_FALSE(runner->routine_running("MOVE"));
  // The push still turns the runner to face it.
  EXPECT_NEAR(find("Player").transform().euler_angles().y, 90, 0.01f);
  // No check follows: the idle frames only have to run through with seven parts.
  push(false);
  frames(30);
}

TEST_F(RunnerTest, TheSecondJumpFlipsTheRunnerAndItsLandingReadiesTheNextJump) {
  start();
  place_at(-30);
  // A held runner cannot take off by itself, so the test sets the airborne state and starts the
  // routine by hand. Space stays down until the routine has looked at it.
  runner->jump = RPGPLAYER::kAirborne;
  space(true);
  runner->start_routine("wait", runner->wait());
  frames(31);  // half a second, then the key is seen
  EXPECT_EQ(runner->jump, RPGPLAYER::kSecondJump);
  space(false);
  frames(12);  // 0.2 s, then the flip
  std::vector<float> pitch;
  for (int i = 0; i < 17; ++i) {
    const Vec3 e = find("Player").transform().local_rotation().euler_angles();
    // Past 90 degrees the angles read back mirrored: a pitch of 100 comes as x 80 with y 180, and
    // 180 - 80 restores 100.
    pitch.push_back(e.y > 90 ? 180 - e.x : e.x);  // read back through the top of the flip
    frames(1);
  }
  EXPECT_NEAR(pitch.front(), 0, 0.01f);
  EXPECT_NEAR(pitch[4], 80, 0.01f);
  EXPECT_FALSE(runner->routine_running("wait"));
  // Entering the ground trigger is the landing; no key or push is needed to make the jump ready
  // again.
  place_at(0);
  EXPECT_EQ(runner->jump, RPGPLAYER::kReady);
}

}  // namespace
}  // namespace games::figures::testing
