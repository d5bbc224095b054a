// The duels' plain rules: the eight-way glyph bands, the paddle's steps, the
// flipper's charge by frame, the per-axis speed limit and the tug's fading push.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/sticks/rules.hpp"

namespace games::sticks {
namespace {

using platform::Vec2;

TEST(SticksRules, EightWayBandsKeepThePreviousGlyphOnABound) {
  struct Case { float degree; const char* glyph; };
  for (Case c : {Case{-90, "↑"}, Case{-67.6f, "↑"}, Case{-135, "↗"}, Case{-170, "→"}, Case{170, "→"},
                 Case{135, "↘"}, Case{90, "↓"}, Case{45, "↙"}, Case{-10, "←"}, Case{10, "←"}, Case{-45, "↖"}})
    EXPECT_EQ(eight_way_glyph(c.degree, "x"), c.glyph) << c.degree;
  for (float bound : {0.0f, 22.5f, -22.5f, 67.5f, -67.5f, 112.5f, -112.5f, 157.5f, -157.5f, 180.0f, -180.0f})
    EXPECT_EQ(eight_way_glyph(bound, "↓"), "↓") << bound;
}

TEST(SticksRules, PaddleStepsStopAtTheirLimitsTestedBeforeTheStep) {
  const PaddleRows one = paddle_rows(1), two = paddle_rows(2);
  EXPECT_EQ(one.upper, -0.3f);
  EXPECT_EQ(two.lower, 0.3f);
  struct Case { const char* glyph; Vec2 from; PaddleRows rows; Vec2 to; };
  for (const Case& c : {
           Case{"↑", {0, -0.5f}, one, {0, -0.48f}},
           Case{"↑", {0, -0.29f}, one, {0, -0.29f}},      // above the upper limit already
           Case{"↑", {0, -0.31f}, one, {0, -0.29f}},      // tested before the step, so it may pass it
           Case{"↓", {0, 0.31f}, two, {0, 0.295f}},
           Case{"↓", {0, 0.29f}, two, {0, 0.29f}},
           Case{"←", {-0.59f, 0}, one, {-0.605f, 0}},
           Case{"→", {0.61f, 0}, one, {0.61f, 0}},
           Case{"↙", {0, -0.5f}, one, {-0.015f, -0.515f}},
           Case{"↗", {0, -0.5f}, one, {0.01f, -0.49f}},
           Case{"↗", {0.62f, -0.5f}, one, {0.62f, -0.5f}},  // the blocked side blocks the climb too
           Case{"↖", {0, -0.2f}, one, {-0.01f, -0.2f}},
           Case{"↘", {0.61f, 0.5f}, two, {0.61f, 0.5f}},
           Case{"", {0.1f, 0.5f}, two, {0.1f, 0.5f}},
       }) {
    PaddleStep step = paddle_step(c.glyph, c.from, c.rows);
    EXPECT_FLOAT_EQ(step.position.x, c.to.x) << c.glyph << " from " << c.from.x << " " << c.from.y;
    EXPECT_FLOAT_EQ(step.position.y, c.to.y) << c.glyph << " from " << c.from.x << " " << c.from.y;
  }
  EXPECT_EQ(paddle_step("↙", {0, -0.5f}, one).diagonal, 0.015f);
  EXPECT_EQ(paddle_step("↗", {0.62f, -0.5f}, one).diagonal, 0.0f);
  EXPECT_FALSE(paddle_step("↑", {0, -0.5f}, one).diagonal);
}

// From a part at rest the power is 0.3 in the 4th frame, 0.5 in the 12th and
// 1 in the 19th; the part stops at 0.1 after 20 frames. Both flippers alike.
TEST(SticksRules, FlipperChargeByFrame) {
  for (int flipper : {1, 2}) {
    float y = 0, power = 0.7f;  // a power left from an earlier strike
    std::vector<float> powers;
    while (charge_step(flipper, y, power)) powers.push_back(power);
    ASSERT_EQ(powers.size(), 20u) << "flipper " << flipper;
    EXPECT_NEAR(y, flipper == 1 ? -0.1f : 0.1f, 1e-6f);
    EXPECT_EQ(powers[2], 0.7f) << "frame 3 keeps the earlier power";
    EXPECT_EQ(powers[3], 0.3f) << "frame 4";
    EXPECT_EQ(powers[10], 0.3f) << "frame 11";
    EXPECT_EQ(powers[11], 0.5f) << "frame 12";
    EXPECT_EQ(powers[17], 0.5f) << "frame 18";
    EXPECT_EQ(powers[18], 1.0f) << "frame 19";
  }
}

TEST(SticksRules, StickScalingAndKnobRule) {
  EXPECT_FLOAT_EQ(stick_scale_factor(1920), 1.5f);
  EXPECT_EQ(scaled_stick_position({100, -545}, 1280), (Vec2{100, -545}));
  EXPECT_FLOAT_EQ(scaled_stick_position({100, -545}, 1920).y, -817.5f);
  const platform::Vec3 home{0, -800, 0};
  EXPECT_EQ(touch_point({540, 160}, 1080, 1920), home);
  // Shortened to the radius along the way; the aim points back from the touch.
  platform::Vec3 knob = follow_touch(home, {0, -900, 0}, 30);
  EXPECT_FLOAT_EQ(knob.y, -830);
  EXPECT_FLOAT_EQ(aim_degree(home, {0, -900, 0}), 90);
  EXPECT_EQ(follow_touch(home, {10, -800, 0}, 30), (platform::Vec3{10, -800, 0}));
  EXPECT_FLOAT_EQ(aim_degree(home, {-10, -800, 0}), 0);
}

TEST(SticksRules, SpeedLimitAndFadingPush) {
  EXPECT_EQ(limit_axes({1.4f, -2}, 1), (Vec2{1, -1}));
  EXPECT_EQ(limit_axes({0.3f, -0.2f}, 1), (Vec2{0.3f, -0.2f}));
  std::vector<float> pushes;
  for (float push = 3; push != 0; push = fade_push(push)) pushes.push_back(push);
  EXPECT_EQ(pushes, (std::vector<float>{3, 2.5f, 2, 1.5f, 1, 0.5f}));
  EXPECT_EQ(fade_push(-0.5f), 0);
  EXPECT_EQ(fade_push(-3), -2.5f);
}

}  // namespace
}  // namespace games::sticks
