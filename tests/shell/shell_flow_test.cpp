// The pause menu in game scenes, and main-menu launches with their ad-pause
// bookkeeping, on the real engine and store.

#include <cmath>

#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/services/preferences.hpp"
#include "platform/tween/ui_animation.hpp"
#include "platform/ui/canvas.hpp"
#include "shell/langini.hpp"
#include "shell/main_menu.hpp"
#include "shell/system_menu_builder.hpp"
#include "shell/variable.hpp"
#include "shell_fixture.hpp"

namespace shell::testing {
namespace {

using platform::Object;
using platform::Scene;
using platform::UiAnimationState;

// The smallest scene that holds a pause menu. Tests register it under the names of different
// games, because the menu's behaviour depends on the scene's name.
void game_scene(Scene& scene) {
  Object& canvas = scene.create("Canvas");
  canvas.add_component<platform::Canvas>();
  add_pause_menu(scene, canvas, {450, 850});
}

class PauseMenu : public ShellTest {
 protected:
  void open(const std::string& scene_name) {
    put_scene(scene_name, game_scene);
    ASSERT_TRUE(engine().load_scene_now(scene_name));
    frames(1);
    tap("PauseButton");
    // About two thirds of a second. The game's time scale is already 0 here, so the window's
    // animation has to run regardless of it.
    frames(40);  // the window has scaled in
  }
};

TEST_F(PauseMenu, FreezesTheGameAndResumesIt) {
  open("tenis2");
  EXPECT_EQ(engine().time().time_scale, 0);
  EXPECT_TRUE(variable::TIMESTOP);
  EXPECT_TRUE(find("SystemMenu").active_in_hierarchy());
  tap("return Game");
  EXPECT_EQ(engine().time().time_scale, 1);
  EXPECT_FALSE(variable::TIMESTOP);
  // The lookup finds active objects only, so null means that the window is closed, whether hidden
  // or destroyed.
  EXPECT_EQ(engine().scene().find("SystemMenu"), nullptr);
}

TEST_F(PauseMenu, JumpGolfResumesAtItsOwnPace) {
  open("JumpGolf");
  tap("return Game");
  // The usual resume sets the scale to 1; this scene name gets 0.8 instead.
  EXPECT_FLOAT_EQ(engine().time().time_scale, 0.8f);
}

TEST_F(PauseMenu, ASecondTapPausesAgainExceptInBaseball) {
  for (std::string name : {"Baseball", "BaseBall", "speed"}) {
    open(name);
    // A value that neither pausing (0) nor resuming (1) would leave behind. If it survives the
    // second tap, the tap was ignored, as under both baseball spellings; in "speed" it drops to 0.
    engine().time().time_scale = 0.5f;  // something changed it while paused
    tap("PauseButton");
    EXPECT_FLOAT_EQ(engine().time().time_scale, name == "speed" ? 0.0f : 0.5f) << name;
  }
}

TEST_F(PauseMenu, HomeClearsThePauseAndTheTutorial) {
  open("speed");
  variable::tutorialOn = true;
  tap("HOME");
  frames(1);
  EXPECT_EQ(engine().scene().name(), "mainMenu");
  EXPECT_EQ(engine().time().time_scale, 1);
  EXPECT_FALSE(variable::TIMESTOP);
  EXPECT_FALSE(variable::tutorialOn);
}

class Launch : public ShellTest {
 protected:
  void enter_menu() {
    ASSERT_TRUE(engine().load_scene_now("mainMenu"));
    frames(1);
    // On a fresh store the language window is open over the menu; it is hidden here without
    // choosing a language.
    if (Object* window = engine().scene().find("LangWindow")) window->set_active(false);
    seconds(27);  // the splash has let the buttons in
  }
  platform::UiAnimation& slide_of(const std::string& name) {
    return *find(name).get_component<platform::UiAnimation>();
  }
};

TEST_F(Launch, ALanguageChosenOnTheFirstRunSurvivesARestart) {
  ASSERT_TRUE(engine().load_scene_now("mainMenu"));
  frames(1);
  tap("1");
  // Sets the language back to 0 in memory while the preferences file stays, so the 1 found below
  // can only have come from the store.
  start_engine();
  ASSERT_TRUE(engine().load_scene_now("mainMenu"));
  frames(1);
  EXPECT_EQ(Langini::Lang, 1);
  EXPECT_EQ(engine().scene().find("LangWindow"), nullptr);
}

TEST_F(Launch, TimeInTheGameComesOffTheAdPause) {
  put_scene("Pazul", [](Scene& scene) { scene.create("board"); });
  enter_menu();
  main_menu::ADSSTOPTIME = 900;
  // Read before the tap, which itself runs two frames.
  double tapped_at = engine().time().time;
  tap("button5");
  EXPECT_EQ(platform::prefs().get_string("ADSbool"), "1");
  EXPECT_EQ(platform::prefs().get_int("ADSSTOPTIME"), 900);
  EXPECT_EQ(slide_of("button1").state(), UiAnimationState::moving_out);
  seconds(3.1);
  ASSERT_EQ(engine().scene().name(), "Pazul");
  // The stop-ads countdown went on, once a real second, while the launch waited.
  int stored = platform::prefs().get_int("ADSSTOPTIME");
  // The wait of 3.1 seconds holds three whole countdown seconds, so 900 becomes 897 in the store
  // before the game scene takes over.
  EXPECT_EQ(stored, 897);
  seconds(100);
  ASSERT_TRUE(engine().load_scene_now("mainMenu"));
  // Both times are rounded up before subtracting, as the ad-pause rules do. With the tap at about
  // 27.02 and the return at about 130.15, this gives 131 - 28 = 103 seconds away, which leaves 897
  // - 103 = 794.
  int away = static_cast<int>(std::ceil(engine().time().time)) - static_cast<int>(std::ceil(tapped_at));
  EXPECT_EQ(main_menu::AdBackGroundTime, away);
  EXPECT_EQ(main_menu::ADSSTOPTIME, stored - away);
  EXPECT_GE(away, 103);
  // The recorded launch is used up by the return, so the same absence is not taken off twice.
  EXPECT_FALSE(main_menu::AdBackGroundRecorded);
}

TEST_F(Launch, TheThirdLaunchSlidesOnlyThePanel) {
  put_scene("Pazul", [](Scene& scene) { scene.create("board"); });
  enter_menu();
  // The launch counter is kept as text. Starting from "2" makes the next tap the third launch
  // without playing two games first.
  platform::prefs().set_string("ADSbool", "2");
  tap("button5");
  EXPECT_EQ(platform::prefs().get_string("ADSbool"), "3");
  // The first launch slid this button out by itself; on the third it stays put and the panel moves
  // instead.
  EXPECT_EQ(slide_of("button1").state(), UiAnimationState::shown);
  EXPECT_NE(slide_of("MenuPanel").state(), UiAnimationState::shown);
}

TEST_F(Launch, LockedAndUnbuiltGamesDoNotLaunch) {
  put_scene("tenis2", [](Scene& scene) { scene.create("court"); });
  enter_menu();
  tap("button6");  // locked until "unlock1" holds 1
  // A refused tap must not count as a launch, so the counter stays at "0".
  EXPECT_EQ(platform::prefs().get_string("ADSbool"), "0");
  // Text that is no number is read as 0, so the launch that follows stores "1" and does not fail.
  platform::prefs().set_string("ADSbool", "not a number");
  platform::prefs().set_int("unlock1", 1);
  tap("button6");
  EXPECT_EQ(platform::prefs().get_string("ADSbool"), "1");  // odd counters count from 0
}

}  // namespace
}  // namespace shell::testing
