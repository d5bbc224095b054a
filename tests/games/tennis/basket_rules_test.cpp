// Basket tennis's rules by tables: counting baskets and the phases they lead
// to, the serve, the racket's angle table and contact factor, the computer's
// aim and its steps along the baseline.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "games/tennis/basket_phase.hpp"
#include "games/tennis/basket_rules.hpp"
#include "platform/core/random.hpp"

namespace games::tennis::basket {
namespace {

using platform::Vec3;

// Side picks the counter, sphere the first and sphere1 the second. The step to the sweep needs a
// count of exactly ten: {3, 9} becomes {3, 10} and sweeps, while {14, 0} becomes {15, 0} and stays
// in play, so a match that skipped the sweep could not be won.
TEST(BasketRules, ABasketCountsForItsSideAndMovesThePhaseOnlyFromTheRightOne) {
  struct Case {
    Side side;
    uint8_t phase;
    std::vector<int> before;
    bool counted;
    std::vector<int> after;
    uint8_t phase_after;
  };
  const Case cases[] = {
      {sphere, basket_phase::play, {0, 0}, true, {1, 0}, basket_phase::play},
      {sphere1, basket_phase::play, {3, 9}, true, {3, 10}, basket_phase::sweep},
      {sphere, basket_phase::play, {9, 2}, true, {10, 2}, basket_phase::sweep},
      // The sweep starts from a still basket only; the tutorial counts and stays.
      {sphere, basket_phase::tutorial, {9, 0}, true, {10, 0}, basket_phase::tutorial},
      {sphere, basket_phase::sweep, {10, 12}, true, {11, 12}, basket_phase::sweep},
      {sphere1, basket_phase::sweep, {10, 14}, true, {10, 15}, basket_phase::sphere1_won},
      {sphere, basket_phase::sweep, {14, 3}, true, {15, 3}, basket_phase::sphere_won},
      // Fifteen wins only during the sweep.
      {sphere, basket_phase::play, {14, 0}, true, {15, 0}, basket_phase::play},
      // Each side stops counting only at its own win.
      {sphere, basket_phase::sphere1_won, {7, 15}, true, {8, 15}, basket_phase::sphere1_won},
      {sphere1, basket_phase::sphere_won, {15, 4}, true, {15, 5}, basket_phase::sphere_won},
      {sphere, basket_phase::sphere_won, {15, 4}, false, {15, 4}, basket_phase::sphere_won},
      {sphere1, basket_phase::sphere1_won, {2, 15}, false, {2, 15}, basket_phase::sphere1_won},
      // Before a menu choice there are no counters to count in.
      {sphere, basket_phase::menu, {}, false, {}, basket_phase::menu},
      {sphere1, basket_phase::play, {4}, false, {4}, basket_phase::play},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "side " << c.side << " phase " << int(c.phase));
    // count_basket changes the phase and the points in place, so it gets copies. A refused basket
    // must leave both as they were, which is why before equals after in those rows.
    uint8_t phase = c.phase;
    std::vector<int> points = c.before;
    EXPECT_EQ(count_basket(c.side, phase, points), c.counted);
    EXPECT_EQ(points, c.after);
    EXPECT_EQ(phase, c.phase_after);
  }
}

// The third item of D is ignored: {60, 54, 3} with a lateral of -10 serves {60, 54, -10}. The
// mirrored ball flips x and z and keeps its height speed y.
TEST(BasketRules, TheServeTakesDsFirstTwoItemsAndIsNoneWhenDIsShort) {
  EXPECT_EQ(serve_velocity({60, 54, 3}, -10), (Vec3{60, 54, -10}));
  EXPECT_EQ(serve_velocity({60, 54}, 5), (Vec3{60, 54, 5}));
  EXPECT_EQ(serve_velocity({60}, 5), std::nullopt);
  EXPECT_EQ(serve_velocity({}, 0), std::nullopt);
  EXPECT_EQ(mirrored({60, 54, 15}), (Vec3{-60, 54, -15}));
}

TEST(BasketRules, TheServesLateralComesFromItsTableOfEight) {
  platform::Random random(5);
  std::vector<int> seen(8, 0);
  // The seven different values; 15 stands here once though it is drawn twice as often. With even
  // draws, 400 serves give about 50 zeros and 100 fifteens, well above the bound of 75 that 50
  // zeros would set. The fixed seed keeps the counts repeatable.
  const float table[] = {0, 5, 10, 15, -10, -15, -20};
  for (int i = 0; i < 400; ++i) {
    float lateral = serve_lateral(random);
    // The distance from the table's start is the counting slot, so 15 lands in seen[3]. A value
    // outside the table ends the test before it is counted.
    auto at = std::find(std::begin(table), std::end(table), lateral);
    ASSERT_NE(at, std::end(table)) << lateral;
    seen[at - std::begin(table)]++;
  }
  // 15 is in the table twice, -5 never.
  EXPECT_GT(seen[3], seen[0] * 3 / 2);
}

// The key is the text, not the number: "100.5" lies between two entries but is not rounded to
// either, and gets the straight aim {0, 80} like the empty text. "80", "100" and "280" expect that
// same aim, so these rows cannot tell a listed angle from an unknown one.
TEST(BasketRules, TheRacketsTableAimsByTheAnglesTextAndUnknownTextsAimStraight) {
  struct Case {
    const char* angle;
    float lateral, vertical;
  };
  const Case cases[] = {{"20", -18, 84},  {"60", -6, 82},  {"80", 0, 80},    {"100", 0, 80},  {"160", 18, 84},
                        {"200", -18, 84}, {"240", -6, 82}, {"280", 0, 80},   {"340", 18, 84}, {"0", 0, 80},
                        {"180", 0, 80},   {"360", 0, 80},  {"100.5", 0, 80}, {"", 0, 80}};
  for (const Case& c : cases) {
    RacketAim aim = racket_aim(c.angle);
    EXPECT_EQ(aim.lateral, c.lateral) << c.angle;
    EXPECT_EQ(aim.vertical, c.vertical) << c.angle;
  }
}

// Both ends of a band are excluded, so -0.3 gives 1 although -0.35 gives 1.1 and -0.25 gives 1.05.
// The sides are uneven: the gain at 0.35 is 0.2, twice that at -0.35.
TEST(BasketRules, TheContactFactorGrowsTowardTheRacketsEndsAndIsOneOnABound) {
  const std::pair<float, float> cases[] = {{-0.5f, 1.15f}, {-0.4f, 1}, {-0.35f, 1.1f}, {-0.3f, 1}, {-0.25f, 1.05f},
                                           {-0.2f, 1},     {0, 1},     {0.2f, 1},      {0.25f, 1.1f}, {0.3f, 1},
                                           {0.35f, 1.2f},  {0.4f, 1},  {0.45f, 1.3f}};
  for (auto [x, factor] : cases) EXPECT_FLOAT_EQ(contact_factor(x), factor) << x;
}

// The factor scales the lateral speed alone: 1.1 * 12 gives z = -13.2 while y stays 83. The two
// players get opposite signs in x and z, as they face the basket from opposite sides.
TEST(BasketRules, EachRacketSendsTheBallBackTowardTheBasket) {
  RacketAim aim{12, 83};
  EXPECT_EQ(player1_return(aim, 1.1f, 90), (Vec3{70, 83, -1.1f * 12}));
  // From behind its baseline "play1" returns slower, "play2" faster.
  EXPECT_EQ(player1_return(aim, 1, 77).x, 50);
  EXPECT_EQ(player1_return(aim, 1, 78).x, 70);
  EXPECT_EQ(player2_return(aim, 300), (Vec3{-70, 83, 12}));
  EXPECT_EQ(player2_return(aim, 318).x, -70);
  // The slow and fast speeds part just past 318: at 318 itself the return is still -70.
  EXPECT_EQ(player2_return(aim, 318.5f).x, -85);
}

// A ball at the low end of z is sent toward higher z and the other way round, which brings it back
// to the middle near -225. A bound belongs to the band that starts there: -226 still draws from 3
// to 12, -225 already from -3 to 3. Below -245 there is no return.
TEST(BasketRules, TheComputerAimsByWhereTheBallIsAcrossTheCourt) {
  struct Case {
    float z;
    std::optional<std::pair<float, float>> lateral;
  };
  const Case cases[] = {{-260, std::nullopt}, {-245.5f, std::nullopt}, {-245, {{12, 20}}},  {-240, {{12, 20}}},
                        {-235, {{3, 12}}},    {-226, {{3, 12}}},       {-225, {{-3, 3}}},   {-210, {{-12, -3}}},
                        {-205, {{-20, -12}}}, {-180, {{-20, -12}}}};
  platform::Random random(3);
  // The lateral is random within its band, so each place is drawn 20 times and checked against the
  // band's ends.
  for (const Case& c : cases)
    for (int k = 0; k < 20; ++k) {
      std::optional<Vec3> v = computer_return(c.z, random);
      ASSERT_EQ(v.has_value(), c.lateral.has_value()) << c.z;
      // Both optionals agree by now, so past this line the expected band can be read too.
      if (!v) continue;
      EXPECT_EQ(v->x, 70);
      EXPECT_EQ(v->y, 80);
      EXPECT_GE(v->z, c.lateral->first) << c.z;
      EXPECT_LE(v->z, c.lateral->second) << c.z;
    }
}

// With the ball at 150, an offset dz up to 12 gives a fixed push of 80 against its sign, and a
// larger one a push of 5 * dz with its sign: 13 gives 65, 40 gives 200. At exactly 14 the push is
// 14 instead of 70. At 100 the fixed push is 20, and 14 gives 30.
TEST(BasketRules, TheComputerStepsAsideFromACloseBallAndBackToTheMiddleOnceItPassed) {
  struct Case {
    float ball_x, dz, local_z;
    // No value means no push at all, unlike the push of 0 expected when dz is 0.
    std::optional<float> push;
  };
  const Case cases[] = {
      {200, 5, 0, std::nullopt},  {165, 5, 0, std::nullopt},  {150, 5, 0, -80},       {150, -12, 0, 80},
      {150, 14, 0, 14},           {150, -14, 0, -14},         {150, 40, 0, 200},      {150, 13, 0, 65},
      {150, 0, 0, 0},             {135, 5, 0, std::nullopt},  {100, 5, 0, -20},       {100, -5, 0, 20},
      {100, 14, 0, 30},           {100, -14, 0, -30},         {100, -30, 0, -150},    {70, 5, 0, std::nullopt},
      {60, 5, 0.5f, -30},         {60, 5, -0.5f, 30},         {60, 5, 0.005f, std::nullopt},
  };
  // In the rows at 60 the ball has passed and local_z decides: 0.5 is pushed by -30, -0.5 by 30,
  // and 0.005 is close enough to the middle to be left alone.
  for (const Case& c : cases)
    EXPECT_EQ(computer_push(c.ball_x, c.dz, c.local_z), c.push) << c.ball_x << " " << c.dz << " " << c.local_z;
}

}  // namespace
}  // namespace games::tennis::basket
