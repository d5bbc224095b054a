// Court tennis where the straightforward reading would stall, crash or take
// stray touches: a swing with no side, short counters, touches before a mode
// or before the pad knows its rest place, and balls that never end a point;
// and the behaviours kept as they are (the last aim, the receiver's tap).

#include <gtest/gtest.h>

#include "court_fixture.hpp"
#include "games/baseball/menuball3d.hpp"
#include "games/tennis/ballcollider.hpp"
#include "games/tennis/court_rules.hpp"
#include "games/tennis/court_state.hpp"
#include "games/tennis/joystick.hpp"
#include "games/tennis/tenis_player.hpp"
#include "games/tennis/test_wall.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/collision.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/screen_space.hpp"
#include "platform/ui/text.hpp"
#include "shell/variable.hpp"

namespace games::tennis::testing {
namespace {

using namespace court;
using platform::Vec3;
using shell::variable;

// Each test loads a fresh court, then writes the phase, ball status and counters by hand, so a
// situation that takes a whole rally to reach is set up in a few lines.
class CourtBehaviour : public CourtTest {
 protected:
  // Reads the call from the label on screen, so a check through it covers the path from verdict to
  // panel as well as the verdict.
  std::string call(const char* panel) {
    return find(panel).find_child("Text1")->get_component<platform::Text>()->text;
  }
  // The ball lying still on the floor beside the court, where no bounce counts.
  void ball_at_rest_off_the_court() {
    // The x is the line between the two halves, and z 70 lies beyond the 50 within which the
    // physics tests expect a serve to land.
    ball().transform().set_position({172.5f, -93, 70});
    ball().set_velocity({});
  }
};

// An empty side has turn_sign 0, so there is no turn whose end could switch the racket off. The
// swing must therefore do it at once, while A stays set until the swing's time has passed.
TEST_F(CourtBehaviour, ASwingWithNoSideSwitchesTheRacketOffAsATurnWould) {
  load();
  variable::GameStart = phase::rally;
  tenisPlayer& p = player("play1");
  Vec3 at = p.transform().position();
  // Without gravity the ball stays at the height it is placed at while the frames run.
  ball().set_use_gravity(false);
  frames(1);
  // Level with the player to the last bit, as only a placed ball is.
  ball().transform().set_position({at.x + 30, -80, at.z});
  ASSERT_EQ(p.LR, "");
  p.swing();
  EXPECT_FALSE(p.col->enabled());
  EXPECT_FALSE(p.B);
  EXPECT_TRUE(p.A);
  frames(40);
  EXPECT_FALSE(p.A);
  EXPECT_FALSE(p.col->enabled());
  // A swing with a side ends the same way.
  ball().transform().set_position({at.x + 30, -80, at.z + 5});
  frames(1);
  p.swing();
  // The ball now lies 5 further along z than play1, which swing_side names "left".
  EXPECT_EQ(p.LR, "left");
  frames(40);
  EXPECT_FALSE(p.col->enabled());
  EXPECT_FALSE(p.B);
}

// The counters hold the target, then play1's points, then play2's. All three cases are too short
// to take a point, so they must come out unchanged while the phases still run on to the next
// serve.
TEST_F(CourtBehaviour, PointsEndAndServeAgainWhateverTheCountersHold) {
  for (const Counters& c : {Counters{}, Counters{10}, Counters{7, 2}}) {
    SCOPED_TRACE(::testing::Message() << c.size() << " slots");
    load();
    // Replaced after load, which itself writes slot 0.
    variable::GamePoint = c;
    variable::GameStart = phase::rally;
    // A ball hit by play2 that bounced once and left is "in". That makes Serve 1, the value for
    // play2 serving, hence the status expected below.
    judge().ballStatus = status::play2_hit;
    ball_at_rest_off_the_court();
    judge().ballBounsCount = 1;
    judge().In();
    EXPECT_EQ(variable::GameStart, phase::point_over);
    frames(60 * 8);
    EXPECT_EQ(variable::GamePoint, c);
    EXPECT_EQ(variable::GameStart, phase::serve_ready);
    EXPECT_EQ(judge().ballStatus, status::play2_serving);
  }
  // The tutorial's swings hold with no counter to count on.
  load();
  variable::GamePoint.clear();
  variable::GameStart = phase::tutorial_angle;
  player("play2").tutorialSwing();
  frames(60 * 10);
  EXPECT_EQ(variable::GameStart, phase::tutorial_angle);
  EXPECT_FALSE(player("play2").A);
}

// The phase is already serve_ready before a match is chosen, so it can't hold a toss back. The
// pads' raycast_target does that, and choosing a match turns it on.
TEST_F(CourtBehaviour, ThePadsTakeNoTouchesUntilAMatchIsChosen) {
  load(0);
  auto& events = *engine().module<platform::EventSystem>();
  // Goes through the event system, unlike a direct on_pointer_down call, so that raycast_target
  // takes part. The frame between down and up lets the press act before it ends.
  auto press = [&](const char* pad) {
    platform::Vec2 at = *platform::screen_center(find(pad));
    events.pointer_down(1, at);
    frames(1);
    events.pointer_up(1, at);
    frames(1);
  };
  ASSERT_EQ(variable::GameStart, phase::serve_ready);
  for (const char* pad : {"joystick", "joystick1"}) {
    EXPECT_FALSE(find(pad).get_component<platform::Image>()->raycast_target) << pad;
    press(pad);
    EXPECT_EQ(variable::GameStart, phase::serve_ready) << pad;
    EXPECT_EQ(ball().velocity().y, 0) << pad;
  }
  find("button1").get_component<games::baseball::menuball3D>()->on_pointer_down({});
  frames(1);
  EXPECT_TRUE(find("joystick").get_component<platform::Image>()->raycast_target);
  // Serve 1 belongs to "joystick" and 2 to "joystick1"; pressing the other pad would toss nothing.
  events.pointer_down(1, *platform::screen_center(find(judge().Serve == 1 ? "joystick" : "joystick1")));
  frames(1);
  EXPECT_EQ(variable::GameStart, phase::tossed);
}

TEST_F(CourtBehaviour, ThePadIgnoresTouchesUntilItKnowsItsRestPlace) {
  load_unstarted();
  frames(1);
  joystick& pad = *find("joystick").get_component<joystick>();
  // Phase and status are set to what a toss needs, so the pad's missing rest place is all that can
  // refuse the touch. One frame later the same press tosses.
  variable::GameStart = phase::serve_ready;
  judge().ballStatus = status::play2_serving;
  pad.on_pointer_down({});
  pad.on_drag({});
  EXPECT_EQ(variable::GameStart, phase::serve_ready);
  EXPECT_EQ(pad.sarvHoukou, platform::Vec2{});
  frames(1);
  pad.on_pointer_down({});
  EXPECT_EQ(variable::GameStart, phase::tossed);
}

// The wait's end is judged like leaving the court: no bounce is out, one is in. With play1_hit and
// no bounce, play2 scores and the counters read 7, 0, 1. A toss left lying ends the point with no
// score and no call.
TEST_F(CourtBehaviour, ABallAtRestInPlayIsJudgedAsOutAfterFiveSeconds) {
  struct Case {
    uint8_t phase, ball_status, bounces;
    const char* call1;
    Counters after;
  };
  const Case cases[] = {
      {phase::rally, status::play2_hit, 0, "O U T", {7, 1, 0}},
      {phase::rally, status::play1_hit, 0, "O U T", {7, 0, 1}},
      {phase::rally, status::play1_hit, 1, "I N", {7, 1, 0}},
      {phase::tossed, status::play2_serving, 0, "", {7, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "phase " << int(c.phase) << " status " << int(c.ball_status));
    load();
    variable::GameStart = c.phase;
    judge().ballStatus = c.ball_status;
    judge().ballBounsCount = c.bounces;
    ball_at_rest_off_the_court();
    // Stops 6 frames short of the limit, and the next 12 pass it: with 5 seconds at 60 frames
    // each, the checks fall at frames 294 and 306.
    frames(static_cast<int>(60 * kDeadBallSeconds) - 6);
    EXPECT_EQ(variable::GameStart, c.phase);
    frames(12);
    EXPECT_EQ(variable::GameStart, phase::point_over);
    EXPECT_EQ(variable::GamePoint, c.after);
    EXPECT_EQ(call("Panel1"), c.call1);
  }
  // A racket hit starts the wait again.
  load();
  variable::GameStart = phase::rally;
  judge().ballStatus = status::play2_hit;
  ball_at_rest_off_the_court();
  frames(60 * 4);
  // The hit comes at 240 frames and 240 more follow. The 480 together exceed the 300 allowed, so
  // the rally survives because the count restarted.
  judge().on_trigger_enter(*find("player1").get_component<platform::Collider>());
  frames(60 * 4);
  EXPECT_EQ(variable::GameStart, phase::rally);
}

TEST_F(CourtBehaviour, AServeWithoutADragKeepsTheLastAimAndTheReceiverSwingsOnATap) {
  load();
  joystick& pad = *find("joystick").get_component<joystick>();
  joystick& other = *find("joystick1").get_component<joystick>();
  // An aim left from an earlier drag. The press below comes without a new drag and must not clear
  // it.
  pad.sarvHoukou = {-40, 0};
  pad.Y = -12;
  judge().Serve = 1;
  judge().ballStatus = status::play2_serving;
  ball().transform().set_position(judge().Start1);
  variable::GameStart = phase::serve_ready;
  frames(2);
  pad.on_pointer_down({});
  EXPECT_EQ(variable::GameStart, phase::tossed);
  frames(62);
  // The receiver's pad is released while the ball is still in the toss, and its player swings all
  // the same.
  other.on_pointer_up({});
  EXPECT_TRUE(player("play1").A);
  pad.on_pointer_up({});
  // The racket needs some frames to turn into the ball; the loop stops at the hit, or after 20
  // frames if none comes.
  for (int i = 0; i < 20 && variable::GameStart == phase::tossed; ++i) frames(1);
  EXPECT_EQ(variable::GameStart, phase::rally);
  frames(1);
  // The aim of -12 leaves as -12 x 1.5 = -18, the figure racket_return gives for the same aim.
  EXPECT_FLOAT_EQ(ball().velocity().z, -18);
}

TEST_F(CourtBehaviour, ThePracticeWallSendsItsBallBackAtRandom) {
  load();
  platform::Object& wall = engine().scene().create("wall");
  auto& practice = wall.add_component<testWall>();
  // The wall is built by hand, so it must be given its ball before the first collision, whose
  // handler sets that ball's velocity.
  practice.ballRidBody = &ball();
  // The velocity is drawn anew at each collision, so twenty draws are held against the ranges and
  // not against fixed values.
  for (int i = 0; i < 20; ++i) {
    practice.on_collision_enter(platform::Collision{});
    Vec3 v = ball().velocity();
    EXPECT_GE(v.x, 70); EXPECT_LE(v.x, 80);
    EXPECT_GE(v.y, 55); EXPECT_LE(v.y, 65);
    EXPECT_GE(v.z, -30); EXPECT_LE(v.z, 30);
  }
}

}  // namespace
}  // namespace games::tennis::testing
