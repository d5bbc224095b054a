// The racket and the serve at the engine's 0.02 s step in "3dBallGame": a
// ball the turning racket meets leaves with the table's velocity for the
// angle and height it was met at, and tosses served after any wait land in
// the receiver's half.

#include <gtest/gtest.h>

#include <set>

#include "court_fixture.hpp"
#include "games/tennis/angle_key.hpp"
#include "games/tennis/ballcollider.hpp"
#include "games/tennis/court_rules.hpp"
#include "games/tennis/tenis_player.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "shell/variable.hpp"

namespace games::tennis::testing {
namespace {

using namespace court;
using platform::Vec3;
using shell::variable;

class CourtPhysics : public CourtTest {};

// One placed ball and what its return should show. Two neighbouring rows are allowed, since the
// racket turns while the physics steps and may meet the ball at either.
struct Meeting {
  const char* player;
  Vec3 offset;  // of the ball from the player: x, height above the ground, z
  std::set<std::string> rows;
  float f;  // the height band's speed
};

// Angle and height are noted before each frame. When the ball then moves, the last noted pair is
// what the racket met it with, and racket_return on that pair must give the measured velocity.
TEST_F(CourtPhysics, TheRacketReturnsTheBallWithTheTablesVelocity) {
  const Meeting cases[] = {
      {"play2", {0, 10, 11}, {"260", "280"}, 0},
      {"play2", {0, 23.5f, 11}, {"260", "280"}, 55},
      {"play2", {0, 3, 11}, {"260", "280"}, 5},
      {"play2", {7, 10, 8}, {"300", "320"}, 0},
      {"play2", {-7, 10, 8}, {"220", "240"}, 0},
      {"play2", {-3, 22.5f, -11}, {"100", "120"}, 50},
      {"play1", {0, 10, -11}, {"260", "280"}, 0},
      {"play1", {7, 21, 8}, {"120", "140"}, 45},
      {"play1", {-7, 10, 8}, {"40", "60"}, 0},
  };
  for (const Meeting& m : cases) {
    SCOPED_TRACE(::testing::Message() << m.player << " ball at " << m.offset.x << "," << m.offset.y << "," << m.offset.z);
    load();
    variable::GameStart = phase::rally;
    bool play1 = std::string(m.player) == "play1";
    // The other side must have hit last, because the referee accepts a racket hit only from the
    // side whose turn it is.
    judge().ballStatus = play1 ? status::play2_hit : status::play1_hit;
    tenisPlayer& p = player(m.player);
    Vec3 at = p.transform().position();
    // With no gravity and no speed the ball hangs still, so the first velocity other than zero is
    // the racket's doing.
    ball().set_use_gravity(false);
    ball().transform().set_position({at.x + m.offset.x, at.y + m.offset.y + 0, at.z + m.offset.z});
    ball().set_velocity({});
    frames(2);
    // The height is measured in this child's own space, where the table's bands are defined, and
    // not in world units.
    platform::Object& trigger = *p.object().find_child(play1 ? "player1" : "player2");
    p.swing();
    std::optional<Vec3> left;
    std::string row;
    float h = 0;
    for (int i = 0; i < 30 && !left; ++i) {
      // Must be read before the frame runs: afterwards the racket has turned on and the ball has
      // left, and the row could be a different one.
      row = angle_key(p.transform().euler_angles().y);
      h = trigger.transform().inverse_transform_point(ball().transform().position()).y;
      frames(1);
      if (ball().velocity() != Vec3{}) left = ball().velocity();
    }
    ASSERT_TRUE(left);
    EXPECT_TRUE(m.rows.count(row)) << "met at " << row;
    EXPECT_EQ(height_band(h).f, m.f) << "h " << h;
    // No aim is passed, as this is a rally hit and the table's angle applies.
    Return expected = racket_return(play1 ? Side::play1 : Side::play2, row, h, p.transform().local_position().x,
                                    std::nullopt);
    EXPECT_NEAR(left->x, expected.velocity.x, 1e-3f);
    EXPECT_NEAR(left->y, expected.velocity.y, 1e-3f);
    EXPECT_NEAR(left->z, expected.velocity.z, 1e-3f);
    EXPECT_EQ(judge().ballStatus, play1 ? status::play1_hit : status::play2_hit);
  }
}

// The waits run from 1 to 86 frames after the toss, so the racket meets the ball at different
// heights and on the way up or down. Each must still carry it over to the other half.
TEST_F(CourtPhysics, AServeHitAfterAnyWaitLandsInTheReceiversHalf) {
  for (int serve : {1, 2})
    for (int wait : {1, 20, 62, 70, 80, 86}) {
      SCOPED_TRACE(::testing::Message() << "serve " << serve << " swing after " << wait << " frames");
      load();
      ballcollider& j = judge();
      j.Serve = serve;
      variable::GameStart = phase::point_over;
      frames(1);
      // The referee's serve reset, as after a point.
      j.ballStatus = serving_status(serve);
      ball().transform().set_position(serve == 1 ? j.Start1 : j.Start2);
      variable::GameStart = phase::serve_ready;
      frames(5);
      // Straight up with no x speed, which landing needs to tell the hit from the toss.
      ball().set_velocity({0, 80, 0});
      variable::GameStart = phase::tossed;
      frames(wait);
      player(serve == 1 ? "play2" : "play1").swing();
      auto at = landing();
      ASSERT_TRUE(at);
      EXPECT_EQ(variable::GameStart, phase::rally);
      // Serve 1 is play2's, so the ball must land in play1's half, x 70 to 172.5. Serve 2 mirrors
      // it across the line at 172.5.
      if (serve == 1) {
        EXPECT_GT(at->x, 70);
        EXPECT_LT(at->x, 172.5f);
      } else {
        EXPECT_GT(at->x, 172.5f);
        EXPECT_LT(at->x, 275);
      }
      EXPECT_LT(std::abs(at->z), 50);
    }
}

}  // namespace
}  // namespace games::tennis::testing
