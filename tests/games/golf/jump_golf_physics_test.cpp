// Jump golf's pad on the real course: a jump lands where the pad's speeds and
// the scene's gravity put it, a release just after a landing jumps high, a
// pull inside the dead zone does nothing, and the ground sensor and the
// ground shadows hold up where pieces overlap or a piece names no shadow.

#include <gtest/gtest.h>

#include <algorithm>

#include "games/golf/ball_colider_jump_golf.hpp"
#include "games/golf/jump_golf_colparam.hpp"
#include "games/golf/golf_fixture.hpp"
#include "games/golf/shwdow_onoff.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics3d/colliders.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace games::golf::testing {
namespace {

using namespace platform;

constexpr float kGravity = 150;
constexpr float kDrag = 0.1f;  // the balls' drag in the match
constexpr float kRestY = 6;    // a ball's centre on the start piece

struct Flight {
  Vec3 landing;
  float apex;
};

// Where gravity and drag take a ball thrown at (forward, up), step by step as
// the physics steps: the rise to its apex and the way forward to its landing.
struct Throw {
  float rise = 0, forward = 0;
};
Throw thrown(float forward, float up) {
  constexpr float dt = 0.02f;
  Throw t;
  float x = 0, y = 0;
  do {
    up = (up - kGravity * dt) * (1 - kDrag * dt);
    forward *= 1 - kDrag * dt;
    x += forward * dt;
    y += up * dt;
    t.rise = std::max(t.rise, y);
  } while (y > 0);
  t.forward = x;
  return t;
}

class JumpGolfPad : public JumpGolfTest {
 protected:
  // Follows player 1's ball from its jump to its first landing.
  Flight fly() {
    Rigidbody& b = ball(1);
    float apex = b.transform().position().y;
    EXPECT_TRUE(run_until([&] { return b.transform().position().y > kRestY + 1; }, 1));
    EXPECT_TRUE(run_until([&] {
      apex = std::max(apex, b.transform().position().y);
      return b.velocity().y <= 0 && b.transform().position().y < kRestY + 0.5f;
    }, 3));
    return {b.transform().position(), apex};
  }
};

TEST_F(JumpGolfPad, AJumpLandsWhereThePadsSpeedsAndGravityPutIt) {
  load();
  to_match();
  struct Case {
    Vec2 pull;       // the knob from its rest place, screen pixels
    float forward;   // the jump's speed along the lane
    float up;
  };
  // A long pull: 40 forward and 85 up; a short one (under half the travel): 16 and 70.
  const Case cases[] = {{{0, 100}, 40, 85}, {{0, 40}, 16, 70}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.up);
    put(1, {-40, kRestY, 130});
    ASSERT_TRUE(run_until([&] { return sensor(1).EathTach && !sensor(1).HiJup; }, 2));
    const Vec3 from = ball(1).transform().position();
    pull_and_release(1, c.pull);
    Flight f = fly();
    const Throw want = thrown(c.forward, c.up);
    EXPECT_NEAR(f.landing.x - from.x, want.forward, 1.0f);
    EXPECT_NEAR(f.landing.z, from.z, 0.2f);
    EXPECT_NEAR(f.apex - from.y, want.rise, 0.5f);
  }
}

TEST_F(JumpGolfPad, AReleaseWithinTheHighJumpWindowOfALandingJumpsHigher) {
  load();
  to_match();
  struct Case {
    double after_landing;
    float up;
  };
  // 110 up within 0.3 s of a landing; later a long pull's 85.
  const Case cases[] = {{0.15, 110}, {0.45, 85}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after_landing);
    put(1, {-20, kRestY, 130});
    ASSERT_TRUE(run_until([&] { return sensor(1).EathTach && !sensor(1).HiJup; }, 2));
    pull_and_release(1, {0, 1});  // inside the dead zone: no jump
    frames(10);
    ASSERT_LT(ball(1).transform().position().y, kRestY + 0.5f);
    pull_and_release(1, {0, -30});  // a short hop backwards, to land
    fly();
    ASSERT_TRUE(run_until([&] { return sensor(1).HiJup; }, 1));
    seconds(c.after_landing);
    const float from = ball(1).transform().position().y;
    pull_and_release(1, {0, 100});
    Flight f = fly();
    EXPECT_NEAR(f.apex - from, thrown(40, c.up).rise, 1.0f);
  }
}

TEST_F(JumpGolfTest, OverlappingGroundPiecesKeepTheBallOnTheGroundAndAShadowIndexOutOfRangeShowsNothing) {
  load();
  Scene& scene = engine().scene();
  auto piece = [&](int shadow) -> Collider& {
    Object& o = scene.create("Eath");
    auto& box = o.add_component<BoxCollider>();
    box.set_trigger(true);
    auto& param = o.add_component<jumpGolfColparam>();
    param.A = shadow;
    param.hight = 12.5f;
    return box;
  };
  Collider& a = piece(0);
  Collider& b = piece(99);
  Collider& c = piece(-1);
  auto& s = scene.create("sensor").add_component<BallColiderJumpGolf>();
  auto& sprite = scene.create("shadow").add_component<SpriteRenderer>();
  sprite.set_enabled(false);
  auto& column = scene.create("column").add_component<shwdowONOFF>();
  column.shadow = {&sprite};
  frames(1);

  s.on_trigger_enter(a);
  EXPECT_TRUE(s.HiJup);  // a landing opens the high-jump window
  s.on_trigger_enter(b);
  s.on_trigger_exit(a);
  EXPECT_TRUE(s.EathTach);
  s.on_trigger_exit(b);
  EXPECT_FALSE(s.EathTach);

  for (Collider* outside : {&b, &c}) {
    column.on_trigger_enter(*outside);
    EXPECT_FALSE(sprite.enabled());
  }
  column.on_trigger_enter(a);
  EXPECT_TRUE(sprite.enabled());
  EXPECT_FLOAT_EQ(sprite.transform().position().y, 12.5f);
  column.on_trigger_exit(b);
  EXPECT_TRUE(sprite.enabled());
  column.on_trigger_exit(a);
  EXPECT_FALSE(sprite.enabled());
}

}  // namespace
}  // namespace games::golf::testing
