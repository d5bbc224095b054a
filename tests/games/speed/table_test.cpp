// The table in play: two fingers at once, the lock once a hand is empty,
// flips from a used-up deck, draws and the result menu's widening.

#include "table_fixture.hpp"

namespace games::speed {

namespace {

using platform::Vec2;
constexpr int E = kEmpty;
constexpr int kTick = 61;  // frames of a rule tick: strictly more than a second

TEST_F(SpeedTable, TwoFingersPlayAtTheSameTime) {
  load();
  open_table();
  card52::Num1[5] = 11;
  card52::Num2[5] = 3;
  lay_out({6, 10, 10, 10, 8, 10, 10, 10}, 5, 9);
  const Vec2 one = screen_of(0), five = screen_of(4);
  drag_together({{1, one, screen({-225, 0})}, {2, five, screen({225, 0})}}, 10);
  frames(2);
  EXPECT_EQ(value(kPileA), 6);
  EXPECT_EQ(value(kPileB), 8);
  EXPECT_EQ(label("A"), "6");
  // Both slots refilled from their own decks and stay under their fingers.
  EXPECT_EQ(value(0), 11);
  EXPECT_EQ(value(4), 3);
  EXPECT_EQ(card52::cnt1, 5);
  EXPECT_EQ(card52::cnt2, 5);
  EXPECT_FLOAT_EQ(position(0).y, 0);
  EXPECT_FLOAT_EQ(position(4).y, 0);
  pointers().pointer_up(1, screen({-225, 0}));
  pointers().pointer_up(2, screen({225, 0}));
  frames(1);
  EXPECT_EQ(position(0), (platform::Vec3{-225, -225, 0}));
  EXPECT_EQ(position(4), (platform::Vec3{225, 225, 0}));
}

TEST_F(SpeedTable, ACardThatDoesNotFitGoesHomeAtTheEndOfTheDrag) {
  load();
  open_table();
  lay_out({7, 10, 10, 10, 10, 10, 10, 10}, 10, 12);
  drag_together({{1, screen_of(0), screen({-225, 0})}}, 8);
  EXPECT_EQ(value(kPileA), 10);
  EXPECT_EQ(value(0), 7);
  pointers().pointer_up(1, screen({-225, 0}));
  frames(1);
  EXPECT_EQ(position(0), (platform::Vec3{-225, -225, 0}));
}

TEST_F(SpeedTable, NoCardPlaysOnceAHandIsEmpty) {
  load();
  open_table();
  card52::cnt1 = card52::cnt2 = kLastIndex;
  // Each player's last card fits its pile; both fingers arrive in the same frames.
  lay_out({6, E, E, E, 8, E, E, E}, 5, 9);
  drag_together({{1, screen_of(0), screen({-225, 0})}, {2, screen_of(4), screen({225, 0})}}, 10);
  const bool first_played = value(kPileA) == 6, second_played = value(kPileB) == 8;
  EXPECT_NE(first_played, second_played) << "exactly one last card may go";
  frames(kTick);
  EXPECT_EQ(label("Result1"), first_played ? "WIN" : "LOSE");
  EXPECT_EQ(label("Result2"), first_played ? "LOSE" : "WIN");
  EXPECT_TRUE(table->menu->active_self());
}

TEST_F(SpeedTable, BothHandsEmptyAtOneTickIsADraw) {
  load();
  open_table();
  frames(kTick / 2);
  lay_out({E, E, E, E, E, E, E, E}, 5, 9);
  frames(kTick);
  EXPECT_EQ(label("Result1"), "Draw");
  EXPECT_EQ(label("Result2"), "Draw");
}

TEST_F(SpeedTable, AUsedUpDeckFlipsTheFirstHandCardThenTheHandRunsOut) {
  load();
  open_table();
  card52::cnt1 = kLastIndex;
  card52::cnt2 = 10;
  card52::Num2.fill(3);
  lay_out({E, 7, 9, E, 7, 7, 7, 7}, 1, 1);
  frames(7 * kTick);
  EXPECT_EQ(value(kPileA), 1);
  EXPECT_EQ(label("Countdown"), "l");
  frames(kTick);
  // Pile A takes player 1's first card left; pile B still flips from player 2's deck.
  EXPECT_EQ(value(kPileA), 7);
  EXPECT_EQ(value(1), E);
  EXPECT_EQ(value(kPileB), 3);
  EXPECT_EQ(card52::cnt2, 11);
  EXPECT_EQ(table->noting, 0);
  // Still stalled (9 on 7 and 3, 7s on 3): a new count of eight, then the last card goes.
  frames(8 * kTick);
  EXPECT_EQ(value(kPileA), 9);
  EXPECT_EQ(value(2), E);
  frames(kTick);
  EXPECT_EQ(label("Result1"), "WIN");
  EXPECT_EQ(label("Result2"), "LOSE");
}

TEST_F(SpeedTable, TheResultMenuWidensFromNothingWhenShown) {
  load();
  platform::Object& menu = *table->menu;
  EXPECT_FALSE(menu.active_self());
  menu.set_active(true);
  frames(30);  // the 0.3 s delay and a few steps
  float mid = menu.transform().local_scale().x;
  EXPECT_GT(mid, 0.0f);
  EXPECT_LT(mid, 1.0f);
  frames(60);
  EXPECT_EQ(menu.transform().local_scale(), (platform::Vec3{1, 1, 1}));
}

}  // namespace
}  // namespace games::speed
