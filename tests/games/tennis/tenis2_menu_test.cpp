// The start menu shared by basket tennis, the golf scenes and the parkour
// scene, in a small scene of its own under each of the four names: what each
// button writes and hides, which buttons are offered, and that one tap is taken.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "games/tennis/couse_pointer.hpp"
#include "games/tennis/tenis2_menu.hpp"
#include "games/tennis/tenis2_menu_builder.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/tween/ui_animation.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "shell/shell_fixture.hpp"
#include "shell/ui_kit.hpp"
#include "shell/variable.hpp"

namespace games::tennis::testing {
namespace {

using namespace platform;
using shell::variable;

// Everything the menu may hide in any of the four scenes.
void build_fixture(Scene& scene) {
  // The canvas root carries the RectTransform and Canvas that the menu and the two fingar elements
  // are laid out under. Courses and cameras are scene roots instead, so switching off the canvas
  // or the panel would not hide them along with it.
  Object& canvas = scene.create("Canvas");
  canvas.add_component<RectTransform>();
  canvas.add_component<Canvas>();
  Tenis2MenuParts menu = add_tenis2_menu(canvas, {.title = "fixture"});
  shell::ui_label(*menu.panel, "TextJumpGolf", "best", {0, 500}, {400, 80});
  auto& courses = menu.panel->create_child("cousePointer").add_component<cousePointer>();
  courses.couse = {&scene.create("course0"), &scene.create("course1")};
  for (const char* name : {"fingar1", "fingar2"}) shell::ui_element(canvas, name, {0, 0}, {50, 50});
  // The three cameras share one tag, yet the JumpGolf cases expect different ones to go: Camera
  // (1) with two players, Camera (2) and Camera (3) with one.
  for (const char* name : {"Camera (1)", "Camera (2)", "Camera (3)"}) scene.create(name).set_tag("1Pcamera");
}

// The order matters: hidden() reports names in this order and the test compares whole vectors, so
// the lists in the cases must follow it, for example TextJumpGolf before course0 before fingar1.
constexpr const char* kHideable[] = {"Text",   "TextJumpGolf", "course0",    "course1",
                                     "fingar1", "fingar2",     "Camera (1)", "Camera (2)", "Camera (3)"};

class Tenis2MenuTest : public shell::testing::ShellTest {
 protected:
  // The mode flag is set before the load, so code that reads it while the scene is built or
  // started already sees the mode of the case.
  void load(const std::string& scene_name, bool vscom) {
    variable::VSCOM = vscom;
    put_scene(scene_name, build_fixture);
    ASSERT_TRUE(engine().load_scene_now(scene_name));
    frames(40);  // the buttons slide in
  }
  // The name must exist in the scene, because the result is dereferenced at once. Inactive objects
  // must be found too, since hidden() asks for them here.
  Object& any(const std::string& name) { return *engine().scene().find_any(name); }
  // Asks for the state in the hierarchy, so an object also counts as hidden when only a parent was
  // switched off.
  std::vector<std::string> hidden() {
    std::vector<std::string> out;
    for (const char* name : kHideable)
      if (!any(name).active_in_hierarchy()) out.push_back(name);
    return out;
  }
};

struct Case {
  const char* scene;
  const char* button;
  bool vscom;
  uint8_t phase;
  std::optional<std::vector<int>> points;  // none: the counters are left as they were
  std::vector<std::string> hidden;
};

// One counter of -1 matches none of the counter lists the cases expect, so "left alone" cannot be
// mistaken for "written as zeros".
const std::vector<int> kUntouched{-1};

TEST_F(Tenis2MenuTest, EachButtonWritesItsScenesPhaseAndCountersAndHidesWhatTheModeDoesNotNeed) {
  const std::vector<int> jump_two(10, 0);
  std::vector<int> jump_one(10, 0);
  // In JumpGolf with one player, counters 6 and 7 start at 4 and the other eight at 0; with two
  // players all ten start at 0.
  jump_one[6] = jump_one[7] = 4;
  const Case cases[] = {
      {"tenis2", "button0", false, 110, std::vector<int>{0, 0}, {"Text"}},
      {"tenis2", "button1", false, 99, std::vector<int>{0, 0}, {"Text", "fingar1", "fingar2"}},
      {"tenis2", "button1", true, 99, std::vector<int>{0, 0}, {"Text", "fingar1", "fingar2"}},
      {"JumpGolf", "button1", false, 55, jump_two, {"TextJumpGolf", "fingar1", "fingar2", "Camera (1)"}},
      {"JumpGolf", "button1", true, 55, jump_one,
       {"TextJumpGolf", "course0", "fingar1", "fingar2", "Camera (2)", "Camera (3)"}},
      {"OnshotGolf", "button1", false, 60, std::vector<int>(10, 0), {"Text"}},
      {"Parkuiu", "button1", false, 0, std::nullopt, {"Text"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.button + (c.vscom ? " one player" : " two players"));
    load(c.scene, c.vscom);
    // The round before left GameStart at 7, so from the second case on this also shows that a load
    // puts it back to 0.
    EXPECT_EQ(variable::GameStart, 0);
    // Written after the load, so only the tap can replace it. Parkuiu has no points, and value_or
    // then expects this same marker back.
    variable::GamePoint = kUntouched;
    tap(c.button);
    EXPECT_EQ(variable::GameStart, c.phase);
    EXPECT_EQ(variable::GamePoint, c.points.value_or(kUntouched));
    EXPECT_EQ(hidden(), c.hidden);
    EXPECT_EQ(any("Menu").get_component<UiAnimation>()->state(), UiAnimationState::moving_out);
    // Taken once: the other buttons take no more taps while the menu slides out.
    variable::GameStart = 7;
    // button3 is the one that asks for mainMenu, so a second tap being taken would show in the
    // scene as well as in GameStart.
    tap("button3");
    EXPECT_EQ(variable::GameStart, 7);
    EXPECT_EQ(engine().scene().name(), c.scene);
  }
}

TEST_F(Tenis2MenuTest, TheTutorialButtonIsOfferedOnlyWhereItStartsSomethingThatPlays) {
  for (const char* scene : {"tenis2", "JumpGolf", "OnshotGolf", "Parkuiu"}) {
    SCOPED_TRACE(scene);
    load(scene, false);
    // Looks at the button's own switch, not at its parents. The right-hand side is true for tenis2
    // alone, so the other three scenes must have button0 off.
    EXPECT_EQ(any("button0").active_self(), std::string(scene) == "tenis2");
    EXPECT_TRUE(any("button1").active_self());
    EXPECT_TRUE(any("button3").active_self());
  }
}

TEST_F(Tenis2MenuTest, BackLoadsTheMainMenuAndStillSlidesTheMenuOut) {
  load("OnshotGolf", false);
  // Calling the handler directly keeps the frame loop out of it: the requested scene can be read
  // while it is still pending, and the menu is still there to inspect.
  any("button3").get_component<tenis2Menu>()->on_pointer_down({});
  EXPECT_EQ(engine().pending_scene(), "mainMenu");
  EXPECT_EQ(any("Menu").get_component<UiAnimation>()->state(), UiAnimationState::moving_out);
  EXPECT_EQ(variable::GameStart, 0);
}

}  // namespace
}  // namespace games::tennis::testing
