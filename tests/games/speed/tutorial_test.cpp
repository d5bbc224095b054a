// The tutorial against a one-player table: the computer is hidden, the cards
// take no fingers and nothing is played, and a pause holds the fingers.

#include "games/speed/speed_tutorial_start.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/screen_space.hpp"
#include "table_fixture.hpp"

namespace games::speed {
namespace {

TEST_F(SpeedTable, TheTutorialPlaysNothingAndAPauseHoldsItsFingers) {
  load(true);
  platform::Object& button = *scene().find("StartPanel/2");
  pointers().pointer_down(0, *platform::screen_center(button));
  frames(1);
  pointers().pointer_up(0, *platform::screen_center(button));
  EXPECT_TRUE(shell::variable::tutorialOn);
  EXPECT_FALSE(scene().find_any("CPU")->active_self());
  frames(60);
  for (platform::Object* card : table->tranp)
    EXPECT_FALSE(card->get_component<platform::Text>()->raycast_target) << card->name();

  // Into the first approach of the fingers (about 17.5 s in), then pause.
  frames(18 * 60 - 61);
  platform::Object& finger = *scene().find("Finger1");
  const float moving = finger.transform().local_position().y;
  frames(3);
  ASSERT_GT(finger.transform().local_position().y, moving) << "the fingers approach";
  shell::variable::TIMESTOP = true;
  const float held = finger.transform().local_position().y;
  frames(120);
  EXPECT_FLOAT_EQ(finger.transform().local_position().y, held);
  shell::variable::TIMESTOP = false;
  frames(4 * 60);
  // The first pair has landed in the demonstration only: the piles were never opened.
  EXPECT_EQ(label("A"), "0");
  EXPECT_EQ(value(kPileA), kEmpty);
  EXPECT_EQ(card52::cnt1, kHandSize);
}

}  // namespace
}  // namespace games::speed
