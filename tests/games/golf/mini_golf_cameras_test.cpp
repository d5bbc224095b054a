// The camera sliders of both players, the camera over the ball, and a slope
// that speeds up a ball rolling on it for more than a second.

#include <gtest/gtest.h>

#include "games/golf/game_master.hpp"
#include "games/golf/hole_in.hpp"
#include "games/golf/houkou.hpp"
#include "games/golf/mini_golf_fixture.hpp"
#include "games/golf/mini_golf_rules.hpp"
#include "games/golf/slop.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/screen_space.hpp"

namespace games::golf::testing {
namespace {

using namespace platform;

class MiniGolfCameras : public MiniGolfTest {
 protected:
  // Drags a knob by `by` from where its drag begins, past the event system's threshold.
  void slide(const std::string& knob, Vec2 by) {
    EventSystem& events = *engine().module<EventSystem>();
    Vec2 from = *screen_center(find(knob));
    // The threshold is covered by a move of its own, so that the five steps after it carry the
    // knob by the whole of `by`. The direction is taken from `by`, which must therefore not be
    // zero.
    Vec2 begin = from + by.normalized() * events.drag_threshold;
    events.pointer_down(0, from);
    frames(1);
    events.pointer_move(0, begin);
    frames(1);
    // The drag is spread over frames, with a frame after each event, so the slider follows it step
    // by step as it would a finger.
    for (int i = 1; i <= 5; ++i) {
      events.pointer_move(0, begin + by * (static_cast<float>(i) / 5));
      frames(1);
    }
    events.pointer_up(0, begin + by);
    frames(1);
  }
  float zoom(int player) { return find("Camera" + std::to_string(player)).get_component<Camera>()->orthographic_size; }
  float knob_x(int player) { return find("zoomBar" + std::to_string(player) + "/Knob").transform().local_position().x; }
};

TEST_F(MiniGolfCameras, TheZoomSliderSetsTheViewAndPlayerTwoDragsTheOtherWay) {
  load();
  start_set("button1");
  EXPECT_FLOAT_EQ(zoom(1), 200);
  slide("zoomBar1/Knob", {60, 0});
  EXPECT_FLOAT_EQ(knob_x(1), 60);
  // The view size is 200 less the knob's offset: 60 gives 140, and the ends at 100 and -100 give
  // 100 and 300.
  EXPECT_FLOAT_EQ(zoom(1), 140);
  slide("zoomBar1/Knob", {300, 0});
  EXPECT_FLOAT_EQ(knob_x(1), 100);
  EXPECT_FLOAT_EQ(zoom(1), 100);
  slide("zoomBar1/Knob", {-400, 0});
  EXPECT_FLOAT_EQ(zoom(1), 300);

  // The argument is the player who has just played, so this hands the turn to player 2 and brings
  // up his sliders.
  master().ChangePlayer(1);
  frames(2);
  // Across the table, player 2's "right" is the screen's left.
  slide("zoomBar2/Knob", {-60, 0});
  EXPECT_FLOAT_EQ(knob_x(2), 60);
  EXPECT_FLOAT_EQ(zoom(2), 140);
}

TEST_F(MiniGolfCameras, TheHeightSliderRaisesTheCameraOverTheBallPastItsDeadBand) {
  load();
  start_set("button1");
  Object& cam = find("Camera1");
  float ball_y = find("Ball1").transform().position().y;
  EXPECT_NEAR(cam.transform().position().y, ball_y + 50, 1e-3);
  // The knob stays at 4 after this drag, too close to the middle to move the camera.
  slide("sideBar1/Knob", {0, 4});
  EXPECT_NEAR(cam.transform().position().y, ball_y + 50, 1e-3) << "within 5 of the middle";
  // Added to the 4 from before, the knob now stands at 60, and the camera rises by a third of
  // that, 20.
  slide("sideBar1/Knob", {0, 56});
  EXPECT_NEAR(cam.transform().position().y, ball_y + 50 + 20, 1e-3);
  EXPECT_FALSE(pad(1).CamY_CamZoom_DragActice);

  master().ChangePlayer(1);
  frames(2);
  Object& cam2 = find("Camera2");
  // Player 2's drag is reversed here too: 90 down the screen raises his camera by 30. The height
  // of ball 1 serves for his ball as well, since both rest on the same tee.
  slide("sideBar2/Knob", {0, -90});
  EXPECT_NEAR(cam2.transform().position().y, ball_y + 50 + 30, 1e-3);
}

TEST_F(MiniGolfCameras, TheMiniMapLooksStraightDownOnEachHoleWithItsTeeAndCup) {
  load();
  start_set("button1");
  Object& map = find("MiniCamera");
  Camera& lens = *map.get_component<Camera>();
  for (int hole = 0; hole < kHoles; ++hole) {
    SCOPED_TRACE(hole);
    GameMaster::cousNo = hole;
    // Switching the camera object off and on makes it set up the mini-map again for the hole
    // number just written. Without this the map would keep the view of the hole before.
    find("Camera1").set_active(false);
    find("Camera1").set_active(true);
    EXPECT_NEAR((map.transform().rotation() * Vec3{0, 0, 1}).y, -1, 1e-5) << "looking straight down";
    Object* cup = find("Hole" + std::to_string(hole)).find_child("Cup");
    ASSERT_TRUE(cup);
    int par = cup->get_component<HoleIn>()->parShotNum;
    EXPECT_GE(par, 3);
    EXPECT_LE(par, 5);
    // Viewport coordinates run from 0 to 1 across the picture, so these bounds keep the tee and
    // the cup at least 2 percent inside each edge. The depth must also lie between the clip
    // planes, or the point would not be drawn.
    for (Vec3 p : {kTee, cup->transform().position()}) {
      Vec3 v = lens.world_to_viewport_point(p);
      EXPECT_GT(v.x, 0.02f);
      EXPECT_LT(v.x, 0.98f);
      EXPECT_GT(v.y, 0.02f);
      EXPECT_LT(v.y, 0.98f);
      EXPECT_GT(v.z, lens.near_clip);
      EXPECT_LT(v.z, lens.far_clip);
    }
  }
}

TEST_F(MiniGolfCameras, ASlopeSpeedsUpABallRollingOnItForMoreThanASecond) {
  load();
  start_set("button1");
  // The lane of hole 0 made a flat slope; the ball rolls slowly along it.
  Object& lane = *find("Hole0").find_child("floor");
  auto& slope = lane.add_component<Slop>();
  Rigidbody& ball = body(1);
  // As a stroke leaves it: spinning freely.
  ball.set_angular_drag(2);
  // This is a speed of about 15.6, so the first check below 15 already needs a real loss of speed.
  ball.set_velocity({-12, 0, 10});
  seconds(0.7);
  EXPECT_LT(ball.velocity().length(), 15) << "slowing down at first";
  seconds(1);
  // After 1.7 seconds of rolling the slope's own timer has passed one second, and from here the
  // speed must grow.
  EXPECT_GT(slope.time, 1);
  float sped = ball.velocity().length();
  seconds(0.5);
  EXPECT_GT(ball.velocity().length(), sped);
  // The drag of 2 set above must be gone, so the slope itself has cleared it.
  EXPECT_FLOAT_EQ(ball.angular_drag(), 0);
}

}  // namespace
}  // namespace games::golf::testing
