// One-shot golf in the real scene: putts of a given pull into the cup, the
// water or past it, the pad's dead zone and ready slot, a holed ball that comes back
// unused, a hidden used-up ball, the course hand-over, the bound on a course,
// and tee lists shorter than the courses.

#include <gtest/gtest.h>

#include "games/golf/game_con_oneshotgolf.hpp"
#include "games/golf/golf_fixture.hpp"
#include "games/golf/one_shot_golf_rules.hpp"
#include "games/golf/onshot_pad.hpp"
#include "games/golf/onshotgolf_col.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/image.hpp"
#include "shell/variable.hpp"

namespace games::golf::testing {
namespace {

using namespace platform;
using namespace one_shot;
using shell::variable;

constexpr Vec3 kOnTee{0, -97.3f, 0};

class OneShotGolfTest : public GolfTest {
 protected:
  // The menu's choice, both skips, and the balls on the first tee ready to putt.
  void to_play() {
    load_scene(kScene, false);
    choose();
    frames(5);
    tap("Panel1/Skip");
    tap("Panel2/Skip");
    ASSERT_EQ(variable::GameStart, phase::play);
    ASSERT_TRUE(ready(1) && ready(2));
  }
  bool ready(int player) {
    const int slot = player == 1 ? slot::ready1 : slot::ready2;
    return run_until([&] { return variable::GamePoint[static_cast<size_t>(slot)] == 1; }, 5);
  }
  OnshotPad& pad(int player) { return *find(player == 1 ? "joystick1" : "joystick2").get_component<OnshotPad>(); }
  OnshotgolfCol& col(int player) { return *find(player == 1 ? "Sphere1" : "Sphere2").get_component<OnshotgolfCol>(); }
  GameConOneshotgolf& controller() { return *find("GameConOneshotgolf").get_component<GameConOneshotgolf>(); }
  // A pull of the knob from its rest place by `by` screen pixels, held.
  PointerEvent aim(int player, Vec2 by) {
    PointerEvent e;
    e.position = pad(player).StartPosition.xy() + by;
    pad(player).on_drag(e);
    return e;
  }
  // The pull, then its release.
  void putt(int player, Vec2 by) { pad(player).on_end_drag(aim(player, by)); }
  int point(int slot) { return variable::GamePoint[static_cast<size_t>(slot)]; }
};

TEST_F(OneShotGolfTest, AStraightPullOfSixtyPixelsHolesTheBallAndAStrayShortOrLongOneMissesForEitherPlayer) {
  struct Case {
    int player;
    Vec2 pull;
    bool holed;
  };
  // The same pull toward each player's own edge of the screen: down for player 1, up for player 2.
  // The first course's water takes a short putt, its cup lets a long one pass.
  const Case cases[] = {{1, {0, -60}, true},  {2, {0, 60}, true},  {1, {7, -60}, false},
                        {2, {0, 40}, false}, {1, {0, -40}, false}, {2, {0, 100}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.player);
    to_play();
    putt(c.player, c.pull);
    const int points = c.player == 1 ? slot::points1 : slot::points2;
    const int used = c.player == 1 ? slot::used1 : slot::used2;
    ASSERT_TRUE(run_until([&] { return col(c.player).OutBall; }, 8));
    EXPECT_EQ(point(points), c.holed ? 1 : 0);
    EXPECT_EQ(point(used), c.holed ? 0 : 1);
    // Back on the tee either way, ready for the next putt.
    EXPECT_TRUE(ready(c.player));
    EXPECT_NEAR(ball(c.player).transform().position().x, 0, 0.5f);
  }
}

TEST_F(OneShotGolfTest, EachCameraDrawsItsOwnPlayersBallShadowAndDotsOnTheTeeAndInFlight) {
  to_play();
  auto drawn = [&](const char* camera, const std::string& object) {
    return find(camera).get_component<Camera>()->draws_layer(find(object).layer());
  };
  putt(1, {0, -60});
  aim(2, {0, 40});
  ASSERT_EQ(find("Sphere1").layer(), kShotLayer1);
  ASSERT_EQ(find("Sphere2").layer(), kTeeLayer2);
  ASSERT_TRUE(find("shadow2/aim/point").active_self());
  struct Case {
    const char* camera;
    std::string object;
    bool drawn;
  };
  // Player 1's ball in flight, player 2's on the tee and aiming.
  const Case cases[] = {
      {"Camera1", "Sphere1", true},          {"Camera1", "shadow1", true},  {"Camera1", "Sphere2", false},
      {"Camera1", "shadow2", false},         {"Camera1", "shadow2/aim/point", false},
      {"Camera2", "Sphere2", true},          {"Camera2", "shadow2", true},  {"Camera2", "shadow2/aim/point", true},
      {"Camera2", "Sphere1", false},         {"Camera2", "shadow1", false}, {"Camera1", "couse0/fairway", true},
      {"Camera2", "couse0/fairway", true},
  };
  for (const Case& c : cases) EXPECT_EQ(drawn(c.camera, c.object), c.drawn) << c.camera << " " << c.object;
}

TEST_F(OneShotGolfTest, ThePadTakesNoPuttInsideItsDeadZoneOrBeforeTheBallIsReady) {
  to_play();
  putt(1, {0, -20});
  frames(20);
  EXPECT_NEAR(ball(1).transform().position().x, 0, 0.1f);
  EXPECT_EQ(point(slot::ready1), 1);
  putt(1, {0, -40});
  EXPECT_EQ(point(slot::ready1), 0);
  EXPECT_FALSE(find("joystick1").get_component<Image>()->enabled());
  // Once shot, the ball takes no second putt until it is back on the tee.
  const Vec3 speed = ball(1).velocity();
  putt(1, {0, -100});
  EXPECT_EQ(ball(1).velocity().x, speed.x);
  EXPECT_EQ(find("Sphere1").layer(), kShotLayer1);
  EXPECT_EQ(find("shadow1").layer(), kShotLayer1);
}

TEST_F(OneShotGolfTest, AUsedUpBallIsHiddenAndArmsNoPadWhileTheOtherPlayerFinishes) {
  to_play();
  variable::GamePoint[slot::used1] = kBallsPerCourse;
  col(1).OutBall = true;
  ASSERT_TRUE(run_until([&] { return !find("Sphere1").active_self(); }, 4));
  EXPECT_EQ(point(slot::done), 1);
  // A tee flag left over from before must not give it a putt.
  col(1).EathTach = true;
  variable::GamePoint[slot::ready1] = 0;
  seconds(2.5);
  EXPECT_EQ(point(slot::ready1), 0);
  EXPECT_EQ(variable::GameStart, phase::play);
}

TEST_F(OneShotGolfTest, ACourseEndsAtThreeOrMoreUsedBallsAndTheNextRisesToTakeItsPlace) {
  to_play();
  Transform* first = controller().couse[0];
  Transform* second = controller().couse[1];
  variable::GamePoint[slot::used1] = 4;  // a ball counted twice
  variable::GamePoint[slot::used2] = 3;
  col(1).OutBall = col(2).OutBall = true;
  ASSERT_TRUE(run_until([&] { return variable::GameStart == phase::explanation; }, 10));
  EXPECT_FALSE(first->object().active_self());
  EXPECT_NEAR(first->position().y, -kHiddenDepth, 1e-3f);
  EXPECT_EQ(point(slot::used1), 0);
  EXPECT_EQ(point(slot::used2), 0);
  ASSERT_TRUE(run_until([&] { return variable::GameStart == phase::play; }, 10));
  EXPECT_TRUE(second->object().active_self());
  EXPECT_NEAR(second->position().y, 0, 1e-3f);
  EXPECT_EQ(controller().CouseNo, 1);
  EXPECT_EQ(find("Sphere1").layer(), kTeeLayer1);
  EXPECT_EQ(find("Sphere2").layer(), kTeeLayer2);
  EXPECT_TRUE(ready(1) && ready(2));
}

TEST_F(OneShotGolfTest, ABallThatGoesOutAsTheCourseEndsLiesAtRestOnTheNextTee) {
  to_play();  // just after a round of the controller's once-a-second checks
  variable::GamePoint[slot::used2] = kBallsPerCourse;
  col(2).OutBall = true;
  // The next round finds player 2's ball out and waits a second to put it
  // away; meanwhile player 1's last ball drops out, and the course ends.
  seconds(1.5);
  variable::GamePoint[slot::used1] = kBallsPerCourse;
  col(1).OutBall = true;
  ball(1).set_velocity({0, -500, 0});
  ASSERT_TRUE(run_until([&] { return controller().CouseNo == 1; }, 15));
  EXPECT_TRUE(ready(1));
  EXPECT_NEAR(ball(1).transform().position().y, kOnTee.y, 0.5f);
  EXPECT_NEAR(ball(1).velocity().y, 0, 0.5f);
}

TEST_F(OneShotGolfTest, ACourseNobodyFinishesEndsAfterItsTimeWithTheBallsInHandUsed) {
  to_play();
  // Player 1 holes a ball now and then, player 2 never putts.
  putt(1, {0, -60});
  ASSERT_TRUE(run_until([] { return variable::GameStart == phase::explanation; }, kCourseSeconds + 5));
  EXPECT_EQ(point(slot::points1), 1);
  EXPECT_GT(engine().time().time, kCourseSeconds);
}

TEST_F(OneShotGolfTest, TeesListedForFewerCoursesLeaveTheBallsWhereTheyAre) {
  load_scene(kScene, false);
  controller().Ballpos.resize(1);
  choose();
  frames(5);
  tap("Panel1/Skip");
  tap("Panel2/Skip");
  ASSERT_TRUE(ready(1));
  variable::GamePoint[slot::used1] = variable::GamePoint[slot::used2] = kBallsPerCourse;
  col(1).OutBall = col(2).OutBall = true;
  ASSERT_TRUE(run_until([&] { return controller().CouseNo == 1; }, 15));
  seconds(1);
  EXPECT_NEAR(ball(1).transform().position().x, kOnTee.x, 0.5f);
  EXPECT_TRUE(find("Sphere1").active_self());
}

}  // namespace
}  // namespace games::golf::testing
