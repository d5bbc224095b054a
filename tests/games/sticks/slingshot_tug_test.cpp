// The slingshot tug's sticks, bullets and target.

#include <gtest/gtest.h>

#include <vector>

#include "games/sticks/duel_fixture.hpp"
#include "games/sticks/stick3.hpp"
#include "games/sticks/target3d.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics2d/collision_2d.hpp"
#include "platform/physics2d/constant_force_2d.hpp"
#include "platform/physics2d/rigidbody_2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/event_system.hpp"

namespace games::sticks::testing {
namespace {

using namespace platform;

class TugTest : public DuelTest {
 protected:
  void SetUp() override { load("slingshotTug"); }
  // What the target hears when an object of that name runs into it.
  void hit(const std::string& by) {
    Object& other = engine().scene().create(by);
    Collision2D contact;
    contact.object = &other;
    component<target3D>("target").on_collision_enter_2d(contact);
  }
};

// A pull of 30 straight down launches the bullet straight up with 90 in
// acceleration mode (1.8 a second after one step), its climb then held to 1.5.
TEST_F(TugTest, FullPullLaunchesOppositeAndTheClimbIsHeld) {
  auto& stick = component<stick3>("stick3");
  pull(1, "stick3", {0, -90}, 4);
  EXPECT_EQ(stick.pos, (Vec2{0, -30}));
  EXPECT_EQ(stick.DragSW, stick3::kFlying) << "launched in the frame of the release";
  Object& bullet = find("bullet3");
  auto& body = *bullet.get_component<Rigidbody2D>();
  EXPECT_FALSE(body.is_kinematic());
  EXPECT_TRUE(bullet.get_component<SpriteRenderer>()->enabled());
  frames(1);
  EXPECT_EQ(body.velocity(), (Vec2{0, 1.5f}));
  frames(10);
  EXPECT_NEAR(bullet.transform().position().x, find("stick3_arrow").transform().position().x, 1e-5);
}

// The pull is taken at the release: a drag and a release handled in the same
// frame still shoot where the knob was pulled.
TEST_F(TugTest, DragAndReleaseInOneFrameStillAim) {
  auto& stick = component<stick3>("stick3");
  const Vec2 from = centre("stick3");
  pointers().pointer_down(1, from);
  frames(1);
  pointers().pointer_move(1, from + Vec2{60, 0});
  pointers().pointer_up(1, from + Vec2{60, 0});
  frames(1);
  EXPECT_EQ(stick.pos, (Vec2{30, 0}));
  frames(3);
  EXPECT_LT(find("bullet3").get_component<Rigidbody2D>()->velocity().x, -1.7f);
}

TEST_F(TugTest, ReleaseDuringTheFlightOnlyBringsTheKnobHome) {
  auto& stick = component<stick3>("stick3");
  pull(1, "stick3", {0, -90}, 4);
  frames(3);
  pull(2, "stick3", {90, 0}, 4);
  EXPECT_EQ(stick.DragSW, stick3::kFlying);
  EXPECT_EQ(stick.pos, (Vec2{0, -30}));
  EXPECT_EQ(find("stick3").transform().local_position(), stick.StartPosition);
  EXPECT_EQ(find("bullet3").get_component<Rigidbody2D>()->velocity().x, 0);
}

// A weak shot comes to rest on screen, and that frees its stick again.
TEST_F(TugTest, WeakShotAtRestFreesItsStick) {
  auto& stick = component<stick3>("stick3");
  pull(1, "stick3", {0, -12}, 2);
  frames(2);
  ASSERT_EQ(stick.DragSW, stick3::kFlying);
  frames(8 * 30);
  EXPECT_EQ(stick.DragSW, stick3::kIdle);
  EXPECT_FALSE(find("bullet3").active_self());
  EXPECT_EQ(stick.degree, 90);
  pull(1, "stick3", {0, -90}, 4);
  frames(1);
  EXPECT_EQ(stick.DragSW, stick3::kFlying);
}

// The bullet's body starts each flight at rest: the same pull sends the second
// shot exactly where the first went (it kept the first flight's last velocity
// and climbed about 11 degrees off), and after a flight a pull that ends back at
// home shoots nothing, the bullet stays put and the stick is free again.
TEST_F(TugTest, EveryShotStartsFromRest) {
  auto& stick = component<stick3>("stick3");
  Transform& bullet = find("bullet3").transform();
  // Three frames at 30 a second are five physics steps: each shot leaves in the
  // same phase of the steps, so its frames sample the path at the same times.
  auto flight = [&] {
    while (engine().time().frame_count % 3 != 0) frames(1);
    pull(1, "stick3", {40, -80}, 4);
    std::vector<Vec3> path;
    for (int i = 0; i < 12; ++i) {
      path.push_back(bullet.position());
      frames(1);
    }
    for (int i = 0; i < 10 * 30 && stick.DragSW != stick3::kIdle; ++i) frames(1);
    EXPECT_EQ(stick.DragSW, stick3::kIdle);
    return path;
  };
  const std::vector<Vec3> first = flight();
  EXPECT_GT(first.back().y - first.front().y, 0.3f);
  EXPECT_EQ(flight(), first);

  const Vec3 home = bullet.position();
  pull(1, "stick3", {0, -80}, 4, true);
  move_by(1, {0, 80});
  release(1);
  frames(30);
  EXPECT_EQ(stick.DragSW, stick3::kIdle);
  EXPECT_EQ(bullet.position(), home);
  EXPECT_EQ(find("bullet3").get_component<Rigidbody2D>()->velocity(), (Vec2{0, 0}));
}

// A hit pushes for six frames; a hit of the other player replaces the push.
TEST_F(TugTest, HitsPushForSixFramesAndTheLatestWins) {
  auto& force = component<ConstantForce2D>("target");
  auto& aim = component<target3D>("target");
  hit("bullet3");
  EXPECT_EQ(force.force, (Vec2{0, 3}));
  EXPECT_EQ(aim.StartON, 1);
  frames(2);
  EXPECT_EQ(force.force.y, 2);
  hit("bullet4");
  EXPECT_EQ(force.force.y, -3);
  frames(6);
  EXPECT_EQ(force.force.y, 0);
  EXPECT_LT(find("target").get_component<Rigidbody2D>()->velocity().y, 0);
  hit("stone");
  EXPECT_EQ(force.force.y, 0);
}

// Stopped on screen it stays; out of the view it stands still, invisible, and
// 3 s plus 1 s later it is back at its start without its old speed.
TEST_F(TugTest, OnlyATargetThatLeftTheViewReturns) {
  Object& o = find("target");
  auto& body = *o.get_component<Rigidbody2D>();
  auto& picture = *o.get_component<SpriteRenderer>();
  hit("bullet3");
  frames(5 * 30);
  const float stopped = o.transform().position().y;
  EXPECT_GT(stopped, 0.2f);
  EXPECT_TRUE(picture.enabled());

  o.transform().set_position({0, 2, 0});
  body.set_velocity({0, 0.5f});
  frames(2);
  EXPECT_FALSE(picture.enabled());
  EXPECT_EQ(body.velocity(), (Vec2{0, 0}));
  const float out = o.transform().position().y;
  frames(3 * 30);
  EXPECT_EQ(o.transform().position().y, out);
  frames(38);
  EXPECT_EQ(o.transform().position(), (Vec3{0, 0, 0}));
  EXPECT_TRUE(picture.enabled());
  EXPECT_EQ(body.velocity(), (Vec2{0, 0}));
  EXPECT_EQ(component<target3D>("target").StartON, 0);
  frames(30);
  EXPECT_EQ(o.transform().position(), (Vec3{0, 0, 0}));
}

}  // namespace
}  // namespace games::sticks::testing
