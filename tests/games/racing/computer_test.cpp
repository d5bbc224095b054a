// The computer driver: off in two-player mode, player 2's wheel out of play
// in one-player mode, its marker's round of waypoints, and a race it
// finishes on every course.

#include <gtest/gtest.h>

#include <cmath>

#include "games/racing/car3d_col.hpp"
#include "games/racing/cart3d_cpu.hpp"
#include "games/racing/couse1.hpp"
#include "games/racing/kart_fixture.hpp"
#include "platform/physics3d/colliders.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/variable.hpp"

namespace games::racing::testing {
namespace {

using namespace platform;
using shell::variable;

class Computer : public KartTest {};

TEST_F(Computer, TwoPlayersHideTheMarkerAndOnePlayerTakesTheSecondWheelOutOfPlay) {
  load("cart3Dver1.0");
  EXPECT_FALSE(find("CPU").active_self());
  EXPECT_TRUE(component<Image>("Canvas3D1/handl").raycast_target);
  EXPECT_FALSE(component<car3Dcol>("raceCarGreen1").CPUON);
  load("cart3Dver1.0", true);
  EXPECT_TRUE(find("CPU").active_self());
  EXPECT_FALSE(component<Image>("Canvas3D1/handl").raycast_target);
  EXPECT_FALSE(component<Image>("Canvas3D1/handl/handlButton").raycast_target);
  EXPECT_TRUE(component<car3Dcol>("raceCarGreen1").CPUON);
  EXPECT_FALSE(component<car3Dcol>("raceCarGreen").CPUON);
  EXPECT_EQ(component<Text>("Canvas3D1/Text/Tag").text, "COM");
}

TEST_F(Computer, TheMarkerGoesRoundWaypointsOneToThirtyTwo) {
  load("cart3Dver1.0", true);
  auto& cpu = component<cart3DCPU>("CPU");
  ASSERT_EQ(cpu.target.size(), 33u);
  Collider& bar = component<BoxCollider>("raceCarGreen1/posUpdatebar");
  Collider& body = component<BoxCollider>("raceCarGreen1");
  cpu.on_trigger_enter(body);  // only the bar moves it
  EXPECT_EQ(cpu.cnt, 0);
  for (int k = 1; k <= 33; ++k) {
    cpu.on_trigger_enter(bar);
    int expected = k <= 32 ? k : 1;
    EXPECT_EQ(find("CPU").transform().local_position(), cpu.target[expected]->local_position()) << k;
  }
  EXPECT_EQ(cpu.cnt, 1);
}

TEST_F(Computer, BeforeGoItWaitsThenItDrivesTowardTheMarker) {
  load("cart3Dver1.0", true);
  frames(40);
  tap("button1");
  Vec3 grid = find("raceCarGreen1").transform().position();
  seconds(12);
  EXPECT_EQ(find("raceCarGreen1").transform().position(), grid);
  seconds(2);
  Vec3 moved = find("raceCarGreen1").transform().position() - grid;
  EXPECT_GT(moved.x, 1);  // along the start straight
  EXPECT_NEAR(find("raceCarGreen").transform().position().x, 31.06f, 1e-4);
}

TEST_F(Computer, ItsUnboundedCatchUpNeverTakesItThroughTheWalls) {
  load("cart3DEasy2", true);
  seconds(12);
  auto& course = component<couse1>("couse");
  // Player 1 one checkpoint ahead within the lap, for good: the computer's force grows every frame.
  course.GOALSTRING.push_back(u'a');
  course.cnt = 6000;
  for (int frame = 0; frame < 600; ++frame) {
    frames(1);
    course.GOALSTRING1.clear();
    Vec3 at = find("raceCarGreen1").transform().position();
    ASSERT_TRUE(std::abs(at.x) < 30 && std::abs(at.z) < 20) << "frame " << frame << " at " << at.x << ", " << at.z;
  }
  EXPECT_GT(course.cnt, 6800);
}

TEST_F(Computer, ItsCatchUpWaitsThroughThePause) {
  load("cart3DEasy2", true);
  seconds(12);
  auto& course = component<couse1>("couse");
  course.GOALSTRING.push_back(u'a');  // the computer behind within the lap
  frames(1);
  const float behind = course.cnt;
  tap("PauseButton");
  seconds(10);
  EXPECT_EQ(course.cnt, behind);
  tap("return Game");
  frames(1);
  EXPECT_GT(course.cnt, behind);
}

TEST_F(Computer, ItFinishesARaceOnEveryCourse) {
  const char* courses[] = {"cart3Dver1.0", "cart3DEasy2", "cart3DEasy3", "cart3Dpart2", "cart3Dpart3"};
  for (const char* course : courses) {
    SCOPED_TRACE(course);
    load_computer_race(course);
    // Three physics steps a frame: the race as a slow device runs it, in a third of the frames.
    ASSERT_TRUE(run_until_decided(120, 20));
    EXPECT_EQ(variable::GamePoint[1], 2);
    EXPECT_EQ(component<Text>("Text2").text, "WIN");
    EXPECT_EQ(component<Text>("Text 1").text, "LOSE");
  }
}

}  // namespace
}  // namespace games::racing::testing
