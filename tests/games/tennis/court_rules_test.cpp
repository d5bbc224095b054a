// Court tennis's rules: the referee's verdicts by status, bounce count and
// zone, the calls and the next server, scores and the match point, the
// angle's text and its row, and the racket's return by height and depth.

#include "games/tennis/court_rules.hpp"

#include <gtest/gtest.h>

#include "games/tennis/angle_key.hpp"
#include "platform/core/math.hpp"

namespace games::tennis::court {
namespace {

using platform::Vec3;

// Sets the three fields that the verdicts below read and leaves the rest of Rally at its defaults.
// With wait_over true, a bounce on the hitter's own half already counts against the hitter, so
// tests of the waiting period must pass false.
Rally at(uint8_t ball_status, uint8_t bounces = 0, bool wait_over = true) {
  Rally r;
  r.ballStatus = ball_status;
  r.ballBounsCount = bounces;
  r.balltachwait = wait_over;
  return r;
}

// Each row gives the status before, the collider's name, the status after, and whether the touch
// was the serve. A side changes the status when it strikes its own serve or answers the other
// side's hit. A second touch by the same side, a touch by the receiver during the serve, or one by
// another collider leaves the status as it was.
TEST(CourtReferee, RacketHitsChangeTheStatusOnlyForTheSideWhoseTurnItIs) {
  struct Case {
    uint8_t before;
    const char* trigger;
    uint8_t after;
    bool serve_hit;
  };
  const Case cases[] = {
      {status::play2_serving, "player2", status::play2_hit, true},
      {status::play1_serving, "player1", status::play1_hit, true},
      {status::play2_hit, "player1", status::play1_hit, false},
      {status::play1_hit, "player2", status::play2_hit, false},
      {status::play2_serving, "player1", status::play2_serving, false},
      {status::play2_hit, "player2", status::play2_hit, false},
      {status::over, "player1", status::over, false},
      {status::play1_hit, "CPUCOL", status::play1_hit, false},
  };
  for (const Case& c : cases) {
    // The count starts at 1 so that a reset to 0 can be seen. With the default of 0 the check
    // below would pass even if the hit never cleared it.
    Rally r = at(c.before, 1);
    Verdict v = on_trigger(r, c.trigger);
    EXPECT_EQ(r.ballStatus, c.after) << int(c.before) << " " << c.trigger;
    EXPECT_EQ(v.serve_hit, c.serve_hit) << int(c.before) << " " << c.trigger;
    // A return must clear the bounces of the previous stroke, or the next landing would count as
    // the second one. For {play2_hit, "player1"} the count goes from 1 to 0. Serve hits and
    // ignored touches are left out, so this test does not pin their count.
    if (c.after != c.before && !c.serve_hit) {
      EXPECT_EQ(r.ballBounsCount, 0);
    }
  }
}

// The same rally goes through both bounces, because the count it carries is what tells them apart:
// 0 becomes 1 with no ending, then the next bounce ends the point and puts it back to 0. The point
// goes to the hitter, since the receiver failed to reach the ball.
TEST(CourtReferee, BouncesCountOnTheReceiversHalfAndASecondOneEndsThePoint) {
  // "play2" hit: "open2" is the receiver's half (that of "play1").
  Rally r = at(status::play2_hit);
  Verdict first = on_bounce(r, "open2");
  EXPECT_TRUE(first.sound);
  EXPECT_EQ(first.ending, Ending::none);
  EXPECT_EQ(r.ballBounsCount, 1);
  Verdict second = on_bounce(r, "open2");
  EXPECT_EQ(second.ending, Ending::two_bounce);
  EXPECT_EQ(second.half, "open2");
  EXPECT_EQ(second.scorer, item::play2_points);
  EXPECT_EQ(r.ballBounsCount, 0);

  // Starting with one bounce already counted makes this single call the second bounce, here with
  // the sides swapped.
  r = at(status::play1_hit, 1);
  Verdict v = on_bounce(r, "open1");
  EXPECT_EQ(v.ending, Ending::two_bounce);
  EXPECT_EQ(v.scorer, item::play1_points);
  // Anything else the ball meets is not a bounce.
  r = at(status::play1_hit);
  EXPECT_FALSE(on_bounce(r, "net").sound);
  EXPECT_EQ(r.ballBounsCount, 0);
}

// Right after a hit the ball may still be touching the hitter's side, so balltachwait false makes
// "open1" harmless for "play2". The call must also leave the status alone, because the same rally
// is judged again once the flag is true, and then the point goes to "play1".
TEST(CourtReferee, TheHittersOwnHalfCountsOnlyOnceTheHitsWaitIsOver) {
  Rally r = at(status::play2_hit, 0, false);
  EXPECT_EQ(on_bounce(r, "open1").ending, Ending::none);
  r.balltachwait = true;
  Verdict v = on_bounce(r, "open1");
  EXPECT_EQ(v.ending, Ending::own_half);
  EXPECT_EQ(v.scorer, item::play1_points);
  // A bounce already counted on the receiver's half does not protect the hitter: a ball that then
  // lands on "open2" still loses the point for "play1", and the count is cleared for the next one.
  r = at(status::play1_hit, 1);
  v = on_bounce(r, "open2");
  EXPECT_EQ(v.ending, Ending::own_half);
  EXPECT_EQ(v.scorer, item::play2_points);
  EXPECT_EQ(r.ballBounsCount, 0);
}

// Serve is 1 when "play2" serves and 2 when "play1" does. It is set to the wrong side first, so
// the change from 2 to 1 proves that the fall-back writes the server again and does not merely
// keep it.
TEST(CourtReferee, ATossThatFallsBackOnTheServersHalfServesAgain) {
  Rally r = at(status::play2_serving, 1);
  r.Serve = 2;
  EXPECT_TRUE(on_bounce(r, "open1").toss_fell_back);
  EXPECT_EQ(r.Serve, 1);
  EXPECT_EQ(r.ballBounsCount, 0);
  r = at(status::play1_serving);
  EXPECT_TRUE(on_bounce(r, "open2").toss_fell_back);
  EXPECT_EQ(r.Serve, 2);
  // The other half is no fall-back.
  r = at(status::play1_serving);
  EXPECT_FALSE(on_bounce(r, "open1").toss_fell_back);
}

// After one bounce the hitter scores, and with none the opponent does. During a serve the ending
// is still reported but the scorer is 0, which names no side, as slot 0 of the counters holds the
// points needed to win. Two bounces, or a point already over, give no ending at all, so leaving
// the court cannot score twice.
TEST(CourtReferee, LeavingTheCourtIsInAfterOneBounceAndOutAfterNone) {
  struct Case {
    uint8_t ball_status, bounces;
    Ending ending;
    int scorer;
  };
  const Case cases[] = {
      {status::play2_hit, 1, Ending::in, item::play2_points},
      {status::play2_hit, 0, Ending::out, item::play1_points},
      {status::play1_hit, 1, Ending::in, item::play1_points},
      {status::play1_hit, 0, Ending::out, item::play2_points},
      {status::play2_serving, 0, Ending::out, 0},
      {status::play1_serving, 1, Ending::in, 0},
      {status::play1_hit, 2, Ending::none, 0},
      {status::over, 0, Ending::none, 0},
  };
  for (const Case& c : cases) {
    Rally r = at(c.ball_status, c.bounces);
    Verdict v = on_leave_court(r);
    EXPECT_EQ(v.ending, c.ending) << int(c.ball_status) << "/" << int(c.bounces);
    EXPECT_EQ(v.scorer, c.scorer) << int(c.ball_status) << "/" << int(c.bounces);
  }
}

// canvs1 carries the call for "play1" and canvs2 the one for "play2". When "play2" hits into its
// own half, canvs1 reads "I N", canvs2 reads "miss", and Serve becomes 2 because "play1" won the
// point. A ball that leaves during the serve shows no call and keeps the server.
TEST(CourtReferee, TheWinnerOfEachPointServesAndBothCallsAreShown) {
  struct Case {
    uint8_t ball_status;
    Ending ending;
    const char* half;
    const char *call1, *call2;
    int serve;  // 0: unchanged
  };
  const Case cases[] = {
      {status::play2_hit, Ending::out, "", "O U T", "O U T", 2},
      {status::play1_hit, Ending::out, "", "O U T", "O U T", 1},
      {status::play2_hit, Ending::in, "", "I N", "I N", 1},
      {status::play1_hit, Ending::in, "", "I N", "I N", 2},
      {status::play2_serving, Ending::out, "", "", "", 0},
      {status::play1_serving, Ending::in, "", "", "", 0},
      {status::play2_hit, Ending::own_half, "", "I N", "miss", 2},
      {status::play1_hit, Ending::own_half, "", "miss", "I N", 1},
      {status::play2_hit, Ending::two_bounce, "open2", "2 Bound", "I N", 1},
      {status::play1_hit, Ending::two_bounce, "open1", "I N", "2 Bound", 2},
  };
  for (const Case& c : cases) {
    Rally r = at(c.ball_status);
    // 7 is neither server's number, so a row with serve 0 proves that end_point left the field
    // untouched.
    r.Serve = 7;
    Calls calls = end_point(r, c.ending, c.half);
    EXPECT_EQ(calls.canvs1, c.call1);
    EXPECT_EQ(calls.canvs2, c.call2);
    EXPECT_EQ(r.Serve, c.serve ? c.serve : 7) << int(c.ball_status) << " " << int(c.ending);
  }
}

// The counters hold the points to win, then those of "play1", then those of "play2".
TEST(CourtScore, EachSideReadsItsOwnPointsFirst) {
  Counters c{7, 3, 5};
  EXPECT_EQ(score_line(c, Side::play1), "3   -   5");
  EXPECT_EQ(score_line(c, Side::play2), "5   -   3");
}

// No lead of two is needed: 7-6 wins a match to 7, and 6-6 is match point for both sides. The
// target is read from slot 0, so 9 is match point in a match to 10.
TEST(CourtScore, MatchPointOneShortOfTheTargetAndTheFirstToReachItWins) {
  struct Case {
    Counters c;
    MatchState state;
  };
  const Case cases[] = {
      {{7, 5, 5}, MatchState::playing},      {{7, 6, 0}, MatchState::match_point},
      {{7, 6, 6}, MatchState::match_point},  {{7, 7, 6}, MatchState::won},
      {{7, 2, 7}, MatchState::won},          {{10, 9, 3}, MatchState::match_point},
      {{10, 8, 8}, MatchState::playing},     {{10, 10, 9}, MatchState::won},
  };
  for (const Case& k : cases) EXPECT_EQ(match_state(k.c), k.state) << k.c[0] << ": " << k.c[1] << "-" << k.c[2];
  EXPECT_EQ(result_text({7, 7, 3}, Side::play1), "W I N");
  EXPECT_EQ(result_text({7, 7, 3}, Side::play2), "L O S E");
  EXPECT_EQ(result_text({7, 4, 7}, Side::play1), "L O S E");
  EXPECT_EQ(result_text({7, 4, 7}, Side::play2), "W I N");
}

// The counters can be shorter than the three slots a match uses, so each reader has to check the
// size before indexing. A point added to such counters is dropped and does not grow them.
TEST(CourtScore, ShortOrMissingCountersAreReadAsNoMatch) {
  for (const Counters& c : {Counters{}, Counters{10}, Counters{7, 6}}) {
    EXPECT_EQ(match_state(c), MatchState::playing) << c.size();
    EXPECT_FALSE(score_line(c, Side::play1)) << c.size();
    Counters copy = c;
    add_point(copy, item::play2_points);
    EXPECT_EQ(copy, c);
  }
  EXPECT_FALSE(slot({10}, 1));
  EXPECT_EQ(slot({10}, 0), 10);
}

// The rows are looked up by text, so 339.99997 has to become "340" or the lookup would find no
// row. The rounding must stay narrow: 20.5 keeps its fraction and matches nothing.
TEST(CourtAngle, TheTurnAngleFindsItsRowThroughFloatNoise) {
  struct Case {
    float degrees;
    const char* text;
  };
  const Case cases[] = {{339.99997f, "340"}, {20.000002f, "20"}, {19.999998f, "20"}, {160, "160"},
                        {359.99997f, "360"}, {20.5f, "20.5"},    {0, "0"},           {180.00002f, "180"}};
  for (const Case& c : cases) EXPECT_EQ(angle_key(c.degrees), c.text) << c.degrees;
  // Every row the swing's turns reach, as the rotation reads them back.
  for (int i = 20; i <= 160; i += 20) {
    float positive = platform::Quat::euler(0, static_cast<float>(i), 0).euler_angles().y;
    // A negative turn is read back in the range 0 to 360, so -20 degrees gives the key "340" and
    // -160 gives "200".
    float negative = platform::Quat::euler(0, static_cast<float>(-i), 0).euler_angles().y;
    EXPECT_EQ(angle_key(positive), std::to_string(i)) << i;
    EXPECT_EQ(angle_key(negative), std::to_string(360 - i)) << -i;
  }
  EXPECT_EQ(kakudo(Side::play1, angle_key(339.99997f)), -36);
  EXPECT_EQ(kakudo(Side::play2, angle_key(339.99997f)), 16);
  // A key without a row yields 0, a straight return, and is not an error. That covers the empty
  // text and "90", which lies between the steps of 20.
  for (const char* neutral : {"0", "180", "360", "20.5", "", "90"}) {
    EXPECT_EQ(kakudo(Side::play1, neutral), 0) << neutral;
    EXPECT_EQ(kakudo(Side::play2, neutral), 0) << neutral;
  }
}

TEST(CourtRacket, ReturnsByHeightDepthAndAngle) {
  struct Case {
    Side side;
    const char* angle;
    float h, x;
    Vec3 velocity;
    float pitch;
  };
  // Expected values are written as base plus corrections to show which rule acts. For "140" at
  // height 0.42 and depth -0.3: x is 75 + 45 * 1.16 = 127.2, y is 75 - 40 = 35, and z is -30 * 1.1
  // * 1.2 = -39.6. "play1" returns toward +x and "play2" toward -x.
  const Case cases[] = {
      // A low ball at the baseline: the full arc, no bonus.
      {Side::play1, "80", 0.1f, -0.5f, {75, 75, 0}, 1},
      // Between -0.38 and -0.18: speed x1.16 and angle x1.1.
      {Side::play1, "140", 0.42f, -0.3f, {75 + 45 * 1.16f, 75 - 40, -30 * 1.1f * 1.2f}, 1.15f},
      // Below the racket: slow and high whatever the rows above say.
      {Side::play1, "20", -0.3f, 0.5f, {80, 75 - 14 + 15, 36 * 0.7f}, 1},
      // At the net: lift cut 30 and angle x1.2.
      {Side::play1, "340", 0.6f, 1.0f, {130, 75 - 30 - 50, -36 * 1.2f * 1.25f}, 1.15f},
      {Side::play2, "340", 0.6f, 2.1f, {-130, 75 - 30 - 50, 16 * 1.2f * 1.25f}, 1.15f},
      {Side::play2, "200", 0.36f, 2.95f, {-75 - 40 * 1.1f, 75 - 3 - 35, -45 * 1.1f}, 1.05f},
      {Side::play2, "260", 0.47f, 3.4f, {-125, 75 - 45, 0}, 1.1f},
      {Side::play2, "120", 0.2f, 2.65f, {-75, 75 - 12, 15}, 1},
  };
  for (const Case& c : cases) {
    Return r = racket_return(c.side, c.angle, c.h, c.x, std::nullopt);
    SCOPED_TRACE(::testing::Message() << c.angle << " h " << c.h << " x " << c.x);
    EXPECT_NEAR(r.velocity.x, c.velocity.x, 1e-3f);
    EXPECT_NEAR(r.velocity.y, c.velocity.y, 1e-3f);
    EXPECT_NEAR(r.velocity.z, c.velocity.z, 1e-3f);
    EXPECT_FLOAT_EQ(r.pitch, c.pitch);
  }
  // A serve being aimed takes the pad's aim in place of the table.
  Return aimed = racket_return(Side::play2, "340", 0.1f, 2.6f, -12.0f);
  // The row "340" of "play2" is positive, so the negative result shows that the aim replaced it.
  // The aim is still scaled, here by 1.5: -12 becomes -18.
  EXPECT_FLOAT_EQ(aimed.velocity.z, -18);
}

// The two balls mirror each other in x and z in each of these phases. An empty result, as for the
// phase between or for the match ball "Sphere", means that no fixed return applies.
TEST(CourtRacket, TutorialBallsHaveFixedReturnsInPhasesTenToTwelve) {
  EXPECT_EQ(tutorial_return(phase::tutorial, "tutorialBall1"), (Vec3{-75, 45, -19}));
  EXPECT_EQ(tutorial_return(phase::tutorial, "tutorialBall2"), (Vec3{75, 45, 19}));
  EXPECT_EQ(tutorial_return(phase::tutorial_rally, "tutorialBall1"), (Vec3{75, 48, 0}));
  EXPECT_EQ(tutorial_return(phase::tutorial_rally, "tutorialBall2"), (Vec3{-75, 48, 0}));
  EXPECT_EQ(tutorial_return(phase::tutorial_angle, "tutorialBall1"), (Vec3{-78, 50, 30}));
  EXPECT_EQ(tutorial_return(phase::tutorial_angle, "tutorialBall2"), (Vec3{78, 50, -30}));
  EXPECT_FALSE(tutorial_return(phase::tutorial_between, "tutorialBall1"));
  EXPECT_FALSE(tutorial_return(phase::tutorial, "Sphere"));
}

// The pad's axes are turned into the court's: x comes from minus the pad's y, and y from the pad's
// x. So {-5, 10} gives {-10, -5}, while {30, -40} would give {40, 30} and is cut to 22 on both
// axes. half_limit answers with a position just inside the bound, and with nothing when the player
// stands exactly on it.
TEST(CourtPlayer, PushesAreClampedAndHalvesLimited) {
  EXPECT_EQ(pad_push({30, -40}), (platform::Vec2{22, 22}));
  EXPECT_EQ(pad_push({-5, 10}), (platform::Vec2{-10, -5}));
  EXPECT_EQ(half_limit(Side::play1, 1.31f), 1.29f);
  EXPECT_FALSE(half_limit(Side::play1, 1.3f));
  EXPECT_EQ(half_limit(Side::play2, 1.79f), 1.81f);
  EXPECT_FALSE(half_limit(Side::play2, 1.8f));
  EXPECT_EQ(swing_side(Side::play1, 0, 5, ""), "left");
  EXPECT_EQ(swing_side(Side::play1, 5, 0, ""), "light");
  EXPECT_EQ(swing_side(Side::play2, 0, 5, ""), "light");
  // Equal values do not choose a side, so the one passed in is kept. With no side at all,
  // turn_sign gives 0.
  EXPECT_EQ(swing_side(Side::play2, 3, 3, "left"), "left");
  EXPECT_EQ(turn_sign(""), 0);
}

TEST(CourtPlayer, AFramesPushIsCutOnlyBeyondTwoFramesWaitingForAStep) {
  using platform::Vec3;
  struct Case {
    Vec3 push, waiting, taken;
  };
  const Case cases[] = {
      {{22, 0, -22}, {}, {22, 0, -22}},            // the first frame before a step
      {{22, 0, -22}, {22, 0, -22}, {22, 0, -22}},  // a second one: as many as 60 frames meet at 50 steps
      {{22, 0, -22}, {44, 0, -44}, {}},            // a third: nothing more waits
      {{22, 0, 10}, {30, 0, 0}, {14, 0, 10}},      // cut to what is left, each axis on its own
      {{-22, 0, 0}, {44, 0, 0}, {-22, 0, 0}},      // a push back is never cut
      {{22, 0, 0}, {60, 0, 0}, {}},                // more waiting than the bound: no pull back
  };
  // The bound is twice the limit, 44 on each axis. With 30 waiting, a push of 22 is cut to 44 - 30
  // = 14. With 60 waiting the remainder would be -16, which must become 0, or the player would be
  // pulled backwards.
  for (const Case& c : cases) EXPECT_EQ(bounded_push(c.push, c.waiting, 22), c.taken);
}

// The far drag is {300, 400} from the centre, 500 long, and comes back 60 long. For a toss the
// pad, the phase and the serving status must all agree: "joystick" belongs to "play2" and
// "joystick1" to "play1".
TEST(CourtPad, TheKnobStaysInItsCircleAndOnlyTheServerTosses) {
  EXPECT_EQ(knob_offset({130, 100}, {100, 100}, 60), (platform::Vec2{30, 0}));
  platform::Vec2 far = knob_offset({400, 500}, {100, 100}, 60);
  EXPECT_NEAR(far.length(), 60, 1e-3f);
  EXPECT_TRUE(tosses("joystick", phase::serve_ready, status::play2_serving));
  EXPECT_TRUE(tosses("joystick1", phase::serve_ready, status::play1_serving));
  EXPECT_FALSE(tosses("joystick", phase::serve_ready, status::play1_serving));
  EXPECT_FALSE(tosses("joystick1", phase::tossed, status::play1_serving));
}

TEST(CourtComputer, RunsBesideTheBallAllOrNothingThenInProportion) {
  // Ball on the computer's side, 5 units to its +z: the first push runs away to keep 15 beside.
  Chase c = chase_push({150, -80, 5}, {115, -93, 0});
  // Either push may be absent, and reading an empty one is undefined, so the test stops here if
  // one is missing.
  ASSERT_TRUE(c.first && c.second);
  EXPECT_EQ(*c.first, (Vec3{0, 0, -25}));
  EXPECT_EQ(*c.second, (Vec3{0, 0, 5}));
  // With a gap of 40 the computer is too far off, so the first push now runs toward the ball, and
  // the second, which equalled the gap of 5 before, is capped at 25.
  c = chase_push({150, -80, 40}, {115, -93, 0});
  EXPECT_EQ(c.first->z, 25);
  EXPECT_EQ(c.second->z, 25);
  // Depth pushes only from behind x 80.
  c = chase_push({150, -60, 0}, {70, -93, 0});
  // The ball's height sets the strength of the depth push: -20 with the ball at y -60, -15 at y
  // -80.
  EXPECT_EQ(c.first->x, -20);
  c = chase_push({150, -80, 0}, {70, -93, 0});
  EXPECT_EQ(c.first->x, -15);
  // The pushes drop out as the ball gets deeper: at x 200 the first is gone, and at x 230 the
  // second is too.
  c = chase_push({200, -80, 0}, {115, -93, 0});
  EXPECT_FALSE(c.first);
  EXPECT_TRUE(c.second);
  EXPECT_FALSE(chase_push({230, -80, 0}, {115, -93, 0}).second);

  // With the computer at x 150, the last argument decides the direction: 260 gives 25 and 190
  // gives -25. At 220 its own position matters, with 20 from x 100 and 0 from x 115. A ball at x
  // 160 gives no push, which differs from a push of 0.
  EXPECT_EQ(reposition_push({200, -80, 0}, {150, -93, 0}, 260).first->x, 25);
  EXPECT_EQ(reposition_push({200, -80, 0}, {150, -93, 0}, 190).first->x, -25);
  EXPECT_EQ(reposition_push({200, -80, 0}, {100, -93, 0}, 220).first->x, 20);
  EXPECT_EQ(reposition_push({200, -80, 0}, {115, -93, 0}, 220).first->x, 0);
  EXPECT_FALSE(reposition_push({160, -80, 0}, {100, -93, 0}, 220).first);
}

}  // namespace
}  // namespace games::tennis::court
