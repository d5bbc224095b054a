/*
 * Drives UiAnimation on one panel of a 1080 by 1920 canvas and checks position, alpha, scale and
 * state after an exact number of frames. A test sets the options, requests a move, then steps the
 * engine with frames(). A request places the element at its starting point at once; the frames
 * carry it on. Home is the position, alpha and scale the fixture gives the panel, and a finished
 * move-in must bring these back.
 */
#include "platform/tween/ui_animation.hpp"

#include <gtest/gtest.h>

#include "platform/core/engine.hpp"
#include "platform/tween/ui_animator.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"

namespace platform {
namespace {

// At 60 frames a second, 0.5 s is 30 frames.
constexpr int kHalfSecond = 30;

class UiAnimationTest : public ::testing::Test {
 protected:
  UiAnimationTest() {
    engine.add_module<UiAnimator>();
    Object& root = engine.scene().create("Canvas");
    root.add_component<Canvas>();
    panel = &engine.scene().create("panel", &root);
    rect = &panel->add_component<RectTransform>();
    rect->set_size_delta({200, 100});
    rect->set_anchored_position({100, 300});
    image = &panel->add_component<Image>();
    // Not 1, so that a fade-in which ends at full opacity instead of the panel's own alpha is
    // caught.
    image->color.a = 0.8f;
  }

  // Off unless asked for, so that a test's own move_in or move_out is what starts the motion.
  UiAnimation& animate(bool on_enable = false) {
    auto& a = panel->add_component<UiAnimation>();
    a.animate_on_enable = on_enable;
    return a;
  }
  void frames(int n) {
    // The step stays 1/60 s even where a test changes the target frame rate.
    for (int i = 0; i < n; ++i) engine.frame(1.0 / 60);
  }
  Vec2 at() const { return rect->anchored_position(); }

  Engine engine;
  Object* panel;
  RectTransform* rect;
  Image* image;
};

TEST_F(UiAnimationTest, MoveInFromTheLeftStartsOffScreenAndEndsHome) {
  UiAnimation& a = animate();
  a.move_in();
  // Checked before any frame has run: the right edge is already at or beyond the left side of the
  // screen.
  EXPECT_LE(rect->world_bounds().max().x, 0.0f);
  EXPECT_EQ(a.state(), UiAnimationState::moving_in);
  // Frame 29 must still be moving and frame 30 must end it, which pins the length to the exact
  // frame.
  frames(kHalfSecond - 1);
  EXPECT_TRUE(a.animating());
  frames(1);
  EXPECT_EQ(a.state(), UiAnimationState::shown);
  EXPECT_FALSE(a.animating());
  EXPECT_EQ(at(), (Vec2{100, 300}));
}

TEST_F(UiAnimationTest, MoveOutWaitsForTheMoveInAndLeavesTheObjectActive) {
  UiAnimation& a = animate();
  a.move_out_motion.preset = UiPreset::top;
  a.move_in();
  frames(10);
  a.move_out();
  EXPECT_EQ(a.state(), UiAnimationState::moving_in);
  // 10 frames have passed, so 20 more complete the move-in. The waiting move-out takes over in
  // that same frame, yet the panel is still at home.
  frames(kHalfSecond - 10);
  EXPECT_EQ(a.state(), UiAnimationState::moving_out);
  EXPECT_EQ(at(), (Vec2{100, 300}));  // the move-in finished at home
  frames(kHalfSecond);
  EXPECT_EQ(a.state(), UiAnimationState::out);
  EXPECT_FALSE(a.shown());
  // The bottom edge is at or past the top of the screen, 1920.
  EXPECT_GE(rect->world_bounds().min.y, 1920.0f);
  EXPECT_TRUE(panel->active_self());
  // Once out, a further move-out changes nothing.
  a.move_out();
  EXPECT_FALSE(a.animating());
}

TEST_F(UiAnimationTest, MoveInOnAShownElementPlaysAgain) {
  UiAnimation& a = animate();
  a.move_in_motion.preset = UiPreset::right;
  a.move_in();
  frames(kHalfSecond);
  ASSERT_EQ(a.state(), UiAnimationState::shown);
  // From the shown state it jumps back to its starting point instead of being ignored.
  a.move_in();
  EXPECT_GE(rect->world_bounds().min.x, 1080.0f);
  frames(kHalfSecond);
  EXPECT_EQ(at(), (Vec2{100, 300}));
}

TEST_F(UiAnimationTest, FramesAreCountedWhateverTheTimeScale) {
  UiAnimation& a = animate();
  // A paused game must still animate its menus, so scaled time cannot drive the motion.
  engine.time().time_scale = 0;
  a.move_in();
  frames(kHalfSecond);
  EXPECT_EQ(a.state(), UiAnimationState::shown);
  // At 30 frames a second the same half second is 15 frames.
  engine.time().target_frame_rate = 30;
  a.move_in();
  // frames() still steps by 1/60 s, so 15 frames suffice just because the count comes from the
  // target rate: 0.5 * 30.
  frames(15);
  EXPECT_EQ(a.state(), UiAnimationState::shown);
}

TEST_F(UiAnimationTest, FadeOutWaitsForItsDelayAndMoveInRestoresTheAlpha) {
  UiAnimation& a = animate();
  a.move_out_enabled = false;
  a.fade_out_enabled = true;
  a.fade_out_delay = 1.5f;
  a.fade_out_duration = 0.5f;
  a.move_out();
  // 1.5 s of delay is 90 frames. The alpha is untouched up to here, and the next 30 frames fade it
  // out.
  frames(90);
  EXPECT_FLOAT_EQ(image->alpha(), 0.8f);
  EXPECT_EQ(at(), (Vec2{100, 300}));  // no slide: only the fade
  frames(kHalfSecond);
  EXPECT_FLOAT_EQ(image->alpha(), 0.0f);
  EXPECT_EQ(a.state(), UiAnimationState::out);
  a.fade_in_enabled = true;
  a.move_in();
  // The fade-in starts at 0 and climbs to 0.8, the alpha held before the fade-out, not the 0 it
  // was left with.
  EXPECT_FLOAT_EQ(image->alpha(), 0.0f);
  frames(kHalfSecond);
  EXPECT_FLOAT_EQ(image->alpha(), 0.8f);
}

TEST_F(UiAnimationTest, ScaleOutWithoutSlideShrinksInPlace) {
  UiAnimation& a = animate();
  a.move_out_enabled = false;
  a.scale_out_enabled = true;
  a.move_out();
  frames(kHalfSecond);
  EXPECT_EQ(panel->transform().local_scale().x, 0.0f);
  EXPECT_EQ(at(), (Vec2{100, 300}));
  // With no slide to play, nothing would bring the scale back over time, so move_in has to restore
  // it itself.
  a.move_in_motion.preset = UiPreset::none;
  a.move_in();  // back to full size at once
  EXPECT_EQ(panel->transform().local_scale(), (Vec3{1, 1, 1}));
}

TEST_F(UiAnimationTest, MoveInOnEnableCanBeSwitchedOffInTheSameFrame) {
  UiAnimation& a = animate(true);
  frames(1);
  EXPECT_EQ(a.state(), UiAnimationState::moving_in);
  frames(kHalfSecond);
  panel->set_active(false);
  panel->set_active(true);
  // Enabling the panel again asked for a move-in, but the flag is read when the frame runs, so
  // clearing it before then cancels the request.
  a.animate_on_enable = false;  // as another component's on_enable would
  frames(1);
  EXPECT_EQ(a.state(), UiAnimationState::shown);
  EXPECT_EQ(at(), (Vec2{100, 300}));
}

TEST_F(UiAnimationTest, StartOutKeepsAnElementAwayUntilItsFirstMoveIn) {
  UiAnimation& a = animate();
  a.start_out = true;
  // An element that starts out waits where its move-out would have left it: here below the screen,
  // with its top edge at or under 0.
  a.move_out_motion.preset = UiPreset::bottom;
  frames(1);
  EXPECT_EQ(a.state(), UiAnimationState::out);
  EXPECT_LE(rect->world_bounds().max().y, 0.0f);
  a.move_in();
  frames(kHalfSecond);
  EXPECT_EQ(at(), (Vec2{100, 300}));
}

TEST_F(UiAnimationTest, WithChildrenTheirAnimationsPlayToo) {
  UiAnimation& parent = animate();
  Object& child = engine.scene().create("child", panel);
  child.add_component<RectTransform>();
  auto& inner = child.add_component<UiAnimation>();
  // Leaves the parent's call as the one thing that can start the child.
  inner.animate_on_enable = false;
  inner.move_in_motion.preset = UiPreset::scale;
  // false keeps the move to the panel itself; without an argument the children are included.
  parent.move_in(false);
  EXPECT_EQ(inner.state(), UiAnimationState::shown);
  parent.move_in();
  EXPECT_EQ(inner.state(), UiAnimationState::moving_in);
  EXPECT_EQ(child.transform().local_scale().x, 0.0f);
}

TEST_F(UiAnimationTest, SwitchedOffAnimationIgnoresRequests) {
  UiAnimation& a = animate();
  // Requests made while switched off are dropped, so the panel does not even jump to a starting
  // point.
  a.set_enabled(false);
  a.move_in();
  a.move_out();
  EXPECT_FALSE(a.animating());
  EXPECT_EQ(at(), (Vec2{100, 300}));
}

}  // namespace
}  // namespace platform
