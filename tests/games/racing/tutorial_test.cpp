// The steering tutorial of the first course: its script on both halves, the
// demonstration turn of wheel and kart with karts found by name and a pause
// during it, the reload at its end, and a language without texts.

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

// In Japanese, with the first kart untagged and a pause in the middle of the turn.
TEST_F(KartTutorial, TheScriptTurnsWheelAndKartOnceWhateverTheTagsAndThePauseAndReloads) {
  begin(1);
  find("raceCarGreen").set_tag("Untagged");
  seconds(1.5);
  EXPECT_EQ(message("Canvas3D0"), "チュートリアル");
  EXPECT_EQ(message("Canvas3D1"), "チュートリアル");
  seconds(15.7);
  EXPECT_EQ(message("Canvas3D1"), "ハンドルをタップします");
  EXPECT_EQ(component<Camera>("Camera3D0").orthographic_size, 3.8f);
  seconds(9);
  // The purple button blinks.
  auto& button = component<Image>("Canvas3D0/handl/handlButton");
  seconds(0.1);
  EXPECT_FALSE(button.enabled());
  seconds(0.3);
  EXPECT_TRUE(button.enabled());
  to_the_turn();
  EXPECT_EQ(message("Canvas3D0"), "車の進行方向をコントロールできます");
  float start0 = heading("raceCarGreen"), start1 = heading("raceCarGreen1");
  frames(90);
  EXPECT_NEAR(heading("raceCarGreen"), start0 - 90, 0.01f);
  EXPECT_NEAR(heading("raceCarGreen1"), start1 - 90, 0.01f);
  EXPECT_NEAR(find("Canvas3D0/handl").transform().local_euler_angles().z, 91, 0.01f);
  tap("PauseButton");
  float held = heading("raceCarGreen");
  frames(120);
  EXPECT_EQ(heading("raceCarGreen"), held);
  tap("return Game");
  frames(275);
  EXPECT_NEAR(heading("raceCarGreen"), start0 + 1, 0.01f);  // a full turn, back on the grid's heading
  EXPECT_EQ(message("Canvas3D1"), "うまくコントロールし\n1位を目指しましょう");
  EXPECT_FALSE(handl3D::Acsel);  // no kart is driven
  seconds(4.6);
  // Reloaded: the menu is back, with the camera's hold still on.
  EXPECT_TRUE(component<UiAnimation>("button1").shown());
  EXPECT_EQ(message("Canvas3D0"), "");
  EXPECT_EQ(variable::MatchPoint, 21);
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

}  // namespace
}  // namespace games::racing::testing
