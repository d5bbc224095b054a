// The steering tutorial of the first course: its script on both halves, the
// demonstration turn of wheel and kart, the reload at its end, a language
// without texts, karts found by name and a pause during the turn.

#include <gtest/gtest.h>

#include "games/racing/handl3d.hpp"
#include "games/racing/kart_fixture.hpp"
#include "platform/render/camera.hpp"
#include "platform/tween/ui_animation.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/langini.hpp"
#include "shell/variable.hpp"

namespace games::racing::testing {
namespace {

using namespace platform;
using shell::variable;

class KartTutorial : public KartTest {
 protected:
  void begin(int language) {
    shell::Langini::Lang = language;
    load("cart3Dver1.0");
    frames(40);
    tap("button0");
  }
  std::string message(const char* canvas) { return component<Text>(std::string(canvas) + "/TutorialText").text; }
  float heading(const char* kart) { return find(kart).transform().local_euler_angles().y; }
  // Until the demonstration turn begins: its first degree is turned at once.
  void to_the_turn() {
    while (variable::MatchPoint != 21) frames(1);
  }
};

TEST_F(KartTutorial, TheScriptRunsOnBothHalvesTurnsWheelAndKartOnceAndReloads) {
  begin(0);
  seconds(1.5);
  EXPECT_EQ(message("Canvas3D0"), "tutorial");
  EXPECT_EQ(message("Canvas3D1"), "tutorial");
  seconds(4.6);
  EXPECT_EQ(message("Canvas3D0"), "Let's check the course");
  seconds(4.6);
  EXPECT_EQ(message("Canvas3D1"), "The position indicated by the arrow is the start position");
  seconds(6.5);
  EXPECT_EQ(message("Canvas3D0"), "Tap the handle");
  EXPECT_EQ(component<Camera>("Camera3D0").orthographic_size, 3.8f);
  seconds(9);
  // The purple button blinks.
  auto& button = component<Image>("Canvas3D0/handl/handlButton");
  seconds(0.1);
  EXPECT_FALSE(button.enabled());
  seconds(0.3);
  EXPECT_TRUE(button.enabled());
  to_the_turn();
  EXPECT_EQ(message("Canvas3D0"), "You can control the direction of travel of the car");
  float start0 = heading("raceCarGreen"), start1 = heading("raceCarGreen1");
  frames(90);
  EXPECT_NEAR(heading("raceCarGreen"), start0 - 90, 0.01f);
  EXPECT_NEAR(heading("raceCarGreen1"), start1 - 90, 0.01f);
  EXPECT_NEAR(find("Canvas3D0/handl").transform().local_euler_angles().z, 91, 0.01f);
  frames(275);
  EXPECT_NEAR(heading("raceCarGreen"), start0 + 1, 0.01f);  // a full turn, back on the grid's heading
  EXPECT_EQ(message("Canvas3D1"), "Let's control well and aim for 1st place");
  EXPECT_FALSE(handl3D::Acsel);  // no kart is driven
  seconds(4.6);
  // Reloaded: the menu is back, with the camera's hold still on.
  EXPECT_TRUE(component<UiAnimation>("button1").shown());
  EXPECT_EQ(message("Canvas3D0"), "");
  EXPECT_EQ(variable::MatchPoint, 21);
}

TEST_F(KartTutorial, AJapaneseClosingBreaksItsLine) {
  begin(1);
  to_the_turn();
  frames(365);
  EXPECT_EQ(message("Canvas3D0"), "うまくコントロールし\n1位を目指しましょう");
}

TEST_F(KartTutorial, ALanguageWithoutTextsReloadsThreeSecondsAfterTheTap) {
  begin(4);
  seconds(2.9);
  EXPECT_EQ(message("Canvas3D0"), "");
  EXPECT_EQ(variable::MatchPoint, 20);
  EXPECT_FALSE(component<UiAnimation>("button1").shown());
  seconds(0.2);
  EXPECT_TRUE(component<UiAnimation>("button1").shown());
}

TEST_F(KartTutorial, TheKartsAreFoundByNameWhateverTheirTags) {
  begin(0);
  find("raceCarGreen").set_tag("Untagged");
  to_the_turn();
  float start = heading("raceCarGreen");
  frames(45);
  EXPECT_NEAR(heading("raceCarGreen"), start - 45, 0.01f);
}

TEST_F(KartTutorial, APauseHaltsTheTurnWhereItIsAndItStillTurnsAFullCircle) {
  begin(0);
  to_the_turn();
  float start = heading("raceCarGreen");
  frames(100);
  tap("PauseButton");
  float held = heading("raceCarGreen");
  frames(120);
  EXPECT_EQ(heading("raceCarGreen"), held);
  tap("return Game");
  frames(300);
  EXPECT_NEAR(heading("raceCarGreen"), start + 1, 0.01f);
}

}  // namespace
}  // namespace games::racing::testing
