// The computer's hand: it slides a fitting card onto its pile, gives up when
// the pile changes or the card passes the pile's row untaken, freezes while
// paused and stays out of the tutorial.

#include "games/speed/speed_cpu.hpp"
#include "table_fixture.hpp"

namespace games::speed {
namespace {

constexpr int E = kEmpty;
constexpr int kSlot8 = 7;  // the computer's slot straight above pile A
const platform::Vec3 kSlot8Home{-225, 225, 0};

class SpeedComputer : public SpeedTable {
 protected:
  // Only the computer's "8" (a 6) fits, on pile A (a 5); its refills (10s) fit nothing.
  void lay_out_one_move() {
    card52::Num2.fill(10);
    lay_out({10, 10, 10, 10, E, E, E, 6}, 5, 12);
  }
  // Runs frames until the slide has begun; false after `limit` frames.
  bool until_sliding(int limit = 240) {
    for (int i = 0; i < limit; ++i) {
      if (position(kSlot8).y < kSlot8Home.y) return true;
      frames(1);
    }
    return false;
  }
};

TEST_F(SpeedComputer, SlidesItsFittingCardOntoThePile) {
  load(true);
  for (int k = 4; k < 8; ++k) EXPECT_FALSE(table->tranp[k]->get_component<platform::Text>()->raycast_target);
  open_table();
  lay_out_one_move();
  ASSERT_TRUE(until_sliding());
  frames(20);
  EXPECT_EQ(value(kPileA), 6);
  EXPECT_EQ(value(kSlot8), 10);
  EXPECT_EQ(position(kSlot8), kSlot8Home);
}

TEST_F(SpeedComputer, GoesHomeWhenThePileChangesUnderItsCard) {
  load(true);
  open_table();
  lay_out_one_move();
  ASSERT_TRUE(until_sliding());
  table->show(*table->tranp[kPileA], 4);  // the other player got there first
  frames(1);
  EXPECT_EQ(position(kSlot8), kSlot8Home);
  frames(120);
  EXPECT_EQ(value(kPileA), 4);
  EXPECT_EQ(value(kSlot8), 6);
}

TEST_F(SpeedComputer, ACardPastThePileUntakenGoesHome) {
  load(true);
  open_table();
  lay_out_one_move();
  table->startOneTime = true;  // closed: the pile takes nothing
  float lowest = kSlot8Home.y;
  for (int i = 0; i < 300; ++i) {
    frames(1);
    lowest = std::min(lowest, position(kSlot8).y);
  }
  EXPECT_LT(lowest, 100.0f) << "it slid";
  EXPECT_GE(lowest, -10.0f) << "it turned back at the pile's row";
  EXPECT_EQ(value(kPileA), 5);
}

TEST_F(SpeedComputer, APauseFreezesTheSlide) {
  load(true);
  open_table();
  lay_out_one_move();
  ASSERT_TRUE(until_sliding());
  shell::variable::TIMESTOP = true;
  const float held = position(kSlot8).y;
  frames(60);
  EXPECT_FLOAT_EQ(position(kSlot8).y, held);
  EXPECT_EQ(value(kPileA), 5);
  shell::variable::TIMESTOP = false;
  frames(20);
  EXPECT_EQ(value(kPileA), 6);
}

TEST_F(SpeedComputer, DoesNothingInTwoPlayerModeOrDuringTheTutorial) {
  for (bool tutorial : {false, true}) {
    shell::variable::tutorialOn = tutorial;
    load(tutorial);
    shell::variable::tutorialOn = false;
    open_table();
    lay_out_one_move();
    frames(240);
    EXPECT_EQ(value(kPileA), 5) << "tutorial " << tutorial;
    EXPECT_EQ(position(kSlot8), kSlot8Home);
  }
}

}  // namespace
}  // namespace games::speed
