// The shared stick scaling and knob rule at two screen heights, and the
// shooting duel's cannons and target.

#include <gtest/gtest.h>

#include "games/sticks/duel_fixture.hpp"
#include "games/sticks/stick1.hpp"
#include "games/sticks/target.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics2d/collider_2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/text.hpp"
#include "shell/variable.hpp"

namespace games::sticks::testing {
namespace {

using namespace platform;

TEST_F(DuelTest, SticksScaleWithTheScreenAndKnobsTravelThirtyPixels) {
  struct Case { const char* scene; const char* stick; Vec2 layout; };
  // "stick5 (1)", player 2's paddle stick, is scaled like the others.
  for (int height : {1280, 1920}) {
    const float k = height / 1280.0f;
    for (Case c : {Case{"shootingDuel", "stick1", {0, -545}}, Case{"shootingDuel", "stick2", {0, 545}},
                   Case{"slingshotTug", "stick4 (1)", {170, 545}}, Case{"paddleBall", "stick5 (1)", {-200, 560}},
                   Case{"paddleBall", "stick5_1", {230, 560}}}) {
      load(c.scene, height * 9 / 16, height);
      Object& knob = find(c.stick);
      EXPECT_FLOAT_EQ(knob.transform().local_position().y, c.layout.y * k) << c.stick << " at " << height;
      EXPECT_FLOAT_EQ(knob.transform().local_position().x, c.layout.x * k) << c.stick << " at " << height;
      EXPECT_FLOAT_EQ(knob.transform().local_scale().x, k) << c.stick << " at " << height;
    }
    load("shootingDuel", height * 9 / 16, height);
    EXPECT_EQ(engine().time().target_frame_rate, 30);
    auto& stick = component<stick1>("stick1");
    const Vec3 home = stick.StartPosition;
    pull(1, "stick1", {-100, -100}, 4, true);
    const Vec3 knob = find("stick1").transform().local_position();
    EXPECT_NEAR(distance(knob, home), 30, 1e-3) << "at " << height;
    EXPECT_NEAR(knob.x - home.x, -30 / std::sqrt(2.0f), 1e-3);
    EXPECT_NEAR(stick.degree, 45, 1e-3) << "the aim points away from the pull";
    EXPECT_EQ(stick.DragSW, stick1::kAiming);
    release(1);
  }
}

TEST_F(DuelTest, CannonAimsPastTwentyNineAndFiresOnRelease) {
  load("shootingDuel");
  auto& stick = component<stick1>("stick1");
  Object& barrel = find("barrel1");
  Object& bullet = find("bullet1");

  // A tap never fires.
  pull(1, "stick1", {0, 0}, 1);
  EXPECT_FALSE(bullet.active_self());
  EXPECT_EQ(stick.DragSW, stick1::kIdle);

  // A short drag (the knob never past 29) fires along the idle barrel, straight up.
  pull(1, "stick1", {0, -20}, 3);
  EXPECT_TRUE(bullet.active_self());
  EXPECT_EQ(stick.DragSW, stick1::kFlying);
  frames(5);
  EXPECT_NEAR(bullet.transform().position().x, 0, 1e-4);
  EXPECT_GT(bullet.transform().position().y, barrel.transform().position().y + 0.5f);

  // Aiming is ignored during the flight; the flight ends once the bullet is 3 out.
  pull(2, "stick1", {60, -60}, 4, true);
  EXPECT_EQ(stick.DragSW, stick1::kFlying);
  EXPECT_NEAR(barrel.transform().local_euler_angles().z, 90, 1e-3);
  frames(30);
  EXPECT_FALSE(bullet.active_self());
  EXPECT_EQ(bullet.transform().local_position(), (Vec3{0, 0, 0}));
  EXPECT_EQ(stick.DragSW, stick1::kIdle);

  // Still held: the knob stayed home during the flight, so the first drag
  // after it only pulls the knob out and the second aims; the barrel follows.
  move_by(2, {-100, 20});
  EXPECT_EQ(stick.DragSW, stick1::kIdle);
  move_by(2, {0, 0.5f});
  EXPECT_EQ(stick.DragSW, stick1::kAiming);
  EXPECT_NEAR(barrel.transform().local_euler_angles().z, 45, 0.5f);
  release(2);
  EXPECT_EQ(stick.DragSW, stick1::kFlying);
}

// While the pause window is open the physics stands still, and so do the bullets.
TEST_F(DuelTest, BulletsRestWhilePaused) {
  load("shootingDuel");
  pull(1, "stick1", {0, -40}, 3);
  Object& bullet = find("bullet1");
  const float x = bullet.transform().local_position().x;
  shell::variable::TIMESTOP = true;
  frames(10);
  EXPECT_EQ(bullet.transform().local_position().x, x);
  shell::variable::TIMESTOP = false;
  frames(1);
  EXPECT_NEAR(bullet.transform().local_position().x, x + 0.1f, 1e-5);
}

// The target's trigger is off while it is hidden: before the first showing a
// bullet flies straight through its place.
TEST_F(DuelTest, HiddenTargetCannotBeHit) {
  load("shootingDuel");
  find("target").transform().set_position({0, 0, 0});
  pull(1, "stick1", {0, -40}, 3);
  frames(20);
  EXPECT_FALSE(component<SpriteRenderer>("target").enabled());
  EXPECT_EQ(component<Text>("Score1").text, "0");
  EXPECT_EQ(component<target>("target").Score[0], 1);
  EXPECT_TRUE(find("bullet1").active_self()) << "still flying";
}

// Anything entering the showing target's trigger ends the showing without a
// point and is hidden; a stored list of two places is drawn from within its length.
TEST_F(DuelTest, ShowingsEndOnAnyContactAndUseAShortList) {
  load("shootingDuel");
  auto& aim = component<target>("target");
  aim.pos = {0.25f, -0.25f};
  Object& stone = engine().scene().create("stone");
  stone.add_component<CircleCollider2D>().set_radius(0.05f);
  stone.transform().set_position({5, 5, 0});
  for (int showing = 0; showing < 8; ++showing) {
    for (int i = 0; i < 70 && !aim.render->enabled(); ++i) frames(1);
    ASSERT_TRUE(aim.render->enabled()) << "showing " << showing;
    const float x = aim.transform().position().x;
    EXPECT_TRUE(x == 0.25f || x == -0.25f) << x;
    stone.set_active(true);
    stone.transform().set_position({x, 0, 0});
    frames(2);
    EXPECT_FALSE(aim.render->enabled());
    EXPECT_FALSE(stone.active_self());
  }
  EXPECT_EQ(aim.Score[0], 1);
  EXPECT_EQ(aim.Score[1], 1);
  EXPECT_EQ(component<Text>("Score1").text, "0");
}

}  // namespace
}  // namespace games::sticks::testing
