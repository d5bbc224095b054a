// Mini golf's rules: the hole-out captions by strokes against par, the turn
// hand-over, the honour, the set's result, the light and mini-map tables and
// the shot pad's aim and power.

#include "games/golf/mini_golf_rules.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace games::golf {
namespace {

using platform::Vec2;

TEST(MiniGolfRulesCaptions, StrokesAgainstParAsTheTableNamesThem) {
  struct Case {
    int strokes;
    const char* par3;
    const char* par4;
    const char* par5;
  };
  // Each row is one stroke count read across pars 3, 4 and 5. A hole in one goes before the
  // difference to par, so 1 stroke on par 4 is not named by its -3. After that the difference
  // decides: 2 on par 5 is -3, an albatross, and 6 on par 3 is the last named one, +3.
  const Case table[] = {
      {1, "HOLE IN ONE", "HOLE IN ONE", "HOLE IN ONE"},
      {2, "BARDIE", "EAGLE", "ALBATROSS"},
      {3, "PAR", "BARDIE", "EAGLE"},
      {4, "BOGY", "PAR", "BARDIE"},
      {5, "DOUBLEBOGY", "BOGY", "PAR"},
      {6, "+3", "DOUBLEBOGY", "BOGY"},
      {7, "", "+3", "DOUBLEBOGY"},
      {8, "", "", "+3"},
      {9, "", "", ""},
      {20, "", "", ""},
  };
  for (const Case& c : table) {
    EXPECT_EQ(hole_out_caption(c.strokes, 3), c.par3) << c.strokes << " on par 3";
    EXPECT_EQ(hole_out_caption(c.strokes, 4), c.par4) << c.strokes << " on par 4";
    EXPECT_EQ(hole_out_caption(c.strokes, 5), c.par5) << c.strokes << " on par 5";
  }
}

// The par is checked before the strokes, so even a single stroke has no caption on a par of 2 or
// 6.
TEST(MiniGolfRulesCaptions, AParOutsideTheTableOrNoStrokeHasNone) {
  for (int par : {0, 1, 2, 6, 7, -3})
    for (int strokes = 1; strokes <= 8; ++strokes)
      EXPECT_EQ(hole_out_caption(strokes, par), "") << strokes << " on par " << par;
  EXPECT_EQ(hole_out_caption(0, 3), "");
}

TEST(MiniGolfRulesTurns, TheOtherPlayerPlaysUnlessHeHasHoledOut) {
  struct Case {
    int shooter;
    bool end1, end2;
    int next;
  };
  // Only the other player's end flag matters. After player 1 the turn goes to 2 unless end2 is
  // set, which is why player 1 keeps it when both have holed out.
  const Case cases[] = {
      {1, false, false, 2}, {2, false, false, 1}, {1, false, true, 1}, {2, true, false, 2},
      // The shooter's own hole-out does not keep the turn with him.
      {1, true, false, 2},  {2, false, true, 1},  {1, true, true, 1},  {2, true, true, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(next_player(c.shooter, c.end1, c.end2), c.next)
        << "after player " << c.shooter << " with ends " << c.end1 << c.end2;
}

TEST(MiniGolfRulesHonour, FewerStrokesOverParThenTheLowerTotalThenTheSamePlayer) {
  struct Case {
    int hole1, hole2, total1, total2, current, first;
  };
  // The first row sets the two rules against each other: player 1 is better on the hole, -1 to 0,
  // and goes first although his total of 5 is worse than 0.
  const Case cases[] = {
      {-1, 0, 5, 0, 2, 1},  // the hole decides before the totals
      {2, 1, -3, 4, 1, 2},
      {0, 0, 1, 2, 2, 1},   // a tie on the hole: the lower total
      {0, 0, 3, -1, 1, 2},
      {1, 1, 2, 2, 1, 1},   // a full tie keeps the honour where it is
      {1, 1, 2, 2, 2, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(honour(c.hole1, c.hole2, c.total1, c.total2, c.current), c.first)
        << c.hole1 << "/" << c.hole2 << " totals " << c.total1 << "/" << c.total2;
}

TEST(MiniGolfRulesResult, LowerTotalWinsAndEqualTotalsDraw) {
  // The word is meant for the player whose total comes first, so swapping the arguments swaps win
  // and lose.
  EXPECT_STREQ(set_result(-2, 1), "win");
  EXPECT_STREQ(set_result(1, -2), "lose");
  EXPECT_STREQ(set_result(3, 3), "draw");
  // Holes count from 0, so the two sets of five end on holes 4 and 9.
  EXPECT_TRUE(last_hole_of_set(4));
  EXPECT_TRUE(last_hole_of_set(9));
  for (int hole : {0, 1, 3, 5, 8}) EXPECT_FALSE(last_hole_of_set(hole)) << hole;
}

TEST(MiniGolfRulesLight, TurnsForHolesOneToNineOnly) {
  // The tilt is 35 for each of these holes and only the yaw differs. Hole 0 and numbers past 9
  // have no entry, so a caller must handle an empty result.
  const std::pair<int, float> yaws[] = {{1, -100}, {2, 100}, {3, 100}, {4, -100}, {5, -100},
                                        {6, -150}, {7, 0},   {8, 0},   {9, 100}};
  for (auto [hole, yaw] : yaws) {
    auto e = light_euler(hole);
    ASSERT_TRUE(e) << hole;
    EXPECT_EQ(e->x, 35);
    EXPECT_EQ(e->y, yaw) << hole;
    EXPECT_EQ(e->z, 0);
  }
  for (int hole : {0, 10, -1}) EXPECT_FALSE(light_euler(hole)) << hole;
}

TEST(MiniGolfRulesMiniMap, EveryHoleHasItsViewAndNoOtherNumber) {
  for (int hole = 0; hole < kHoles; ++hole) {
    auto view = mini_map_view(hole);
    ASSERT_TRUE(view) << hole;
    // Height and tilt are the same for each hole; the position across the course, the roll and the
    // view size come from the hole's own entry.
    EXPECT_EQ(view->position.y, -400);
    EXPECT_EQ(view->euler.x, 90);
  }
  EXPECT_EQ(mini_map_view(7)->position.x, 15);
  EXPECT_EQ(mini_map_view(9)->euler.z, 180);
  EXPECT_EQ(mini_map_view(1)->size, 70);
  EXPECT_FALSE(mini_map_view(10));
  EXPECT_FALSE(mini_map_view(-1));
}

TEST(MiniGolfRulesPad, PullsShorterThan100GiveNoStrokeAndLongerThan280TheSame) {
  Vec2 rest{0, -208};
  EXPECT_FALSE(pull_power(rest, rest + Vec2{0, -99.9f}));
  // The length of the pull counts and not its parts: (60, 60) is about 84.9 long and gives no
  // stroke.
  EXPECT_FALSE(pull_power(rest, rest + Vec2{60, 60}));
  EXPECT_FLOAT_EQ(*pull_power(rest, rest + Vec2{0, -100}), 0);
  // Power is the length less 100, held at 180 at most: 190 gives 90, while 280 and 600 both give
  // 180. A pull of exactly 100 is a stroke with power 0, which differs from no stroke.
  EXPECT_FLOAT_EQ(*pull_power(rest, rest + Vec2{0, -190}), 90);
  EXPECT_FLOAT_EQ(*pull_power(rest, rest + Vec2{-280, 0}), 180);
  EXPECT_FLOAT_EQ(*pull_power(rest, rest + Vec2{0, -600}), 180);
}

TEST(MiniGolfRulesPad, ThePadFollowsThePointerWithin250) {
  Vec2 rest{10, -208};
  // This offset is 50 long, within the reach, so it is added to the rest position unchanged.
  Vec2 near = pad_position(rest, rest + Vec2{30, -40});
  EXPECT_FLOAT_EQ(near.x, 40);
  EXPECT_FLOAT_EQ(near.y, -248);
  // An offset of 1000 is cut to 250 in the same direction: -208 - 250 = -458.
  Vec2 far = pad_position(rest, rest + Vec2{0, -1000});
  EXPECT_FLOAT_EQ(far.x, 10);
  EXPECT_FLOAT_EQ(far.y, -458);
}

TEST(MiniGolfRulesPad, PlayerOneAimsAwayFromThePullAndPlayerTwoIsTurnedBy275) {
  Vec2 rest{0, 0};
  // A pull straight down shoots straight up the screen: heading 0 before the camera's turn.
  EXPECT_NEAR(aim_degree(1, rest, {0, -200}), 0, 1e-4);
  // A pull to the left shoots to the right, and headings grow clockwise from the top of the
  // screen.
  EXPECT_NEAR(aim_degree(1, rest, {-200, 0}), 90, 1e-4);
  EXPECT_NEAR(aim_degree(1, rest, {0, 200}), 180, 1e-4);
  // Player 2 sits across the table: his pull toward himself is up the screen.
  EXPECT_NEAR(aim_degree(2, rest, {0, 200}), 365, 1e-4);
  // The pull's own angle here is -90, and 275 is added where player 1 has 90, which gives 185. The
  // sum is not wrapped, so the pull up the screen gives 365 and not 5.
  EXPECT_NEAR(aim_degree(2, rest, {0, -200}), 185, 1e-4);
}

TEST(MiniGolfRulesPad, TheImpulseScalesTheAimByPower) {
  platform::Vec3 j = stroke_impulse({70, -35}, 180);
  // The aim's two parts become world x and z, each times power times 1.6: 70 * 180 * 1.6 = 20160.
  // The height stays 0, so a stroke never lifts the ball by itself.
  EXPECT_FLOAT_EQ(j.x, 70 * 180 * 1.6f);
  EXPECT_FLOAT_EQ(j.y, 0);
  EXPECT_FLOAT_EQ(j.z, -35 * 180 * 1.6f);
  EXPECT_EQ(stroke_impulse({70, -35}, 0).x, 0);
}

TEST(MiniGolfRulesSliders, TheKnobSnapsTo100OnlyPast101) {
  // There is a slack of one unit past each end: 100.5 and -101 pass unchanged, while 101.5 goes
  // back to 100.
  const std::pair<float, float> cases[] = {{0, 0},       {100, 100},   {100.5f, 100.5f}, {101.5f, 100},
                                           {400, 100},   {-100, -100}, {-101, -101},     {-101.5f, -100}};
  for (auto [in, out] : cases) EXPECT_FLOAT_EQ(slider_clamp(in), out) << in;
}

}  // namespace
}  // namespace games::golf
