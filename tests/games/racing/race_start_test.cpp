// The first course's menus and both courses' start sequences: the laps and
// course each button sets, taps taken once, the overview's framing, the
// countdown's timing on both canvases and its halt while paused.

#include <gtest/gtest.h>

#include "games/racing/camera3d.hpp"
#include "games/racing/handl3d.hpp"
#include "games/racing/kart_fixture.hpp"
#include "games/racing/racecount.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/text.hpp"
#include "shell/variable.hpp"

namespace games::racing::testing {
namespace {

using namespace platform;
using shell::variable;

class RaceStart : public KartTest {
 protected:
  void open_menu() {
    load("cart3Dver1.0");
    frames(40);  // the buttons slide in
  }
  std::string count(const char* canvas) { return component<Text>(std::string(canvas) + "/countText").text; }
  Camera& camera(const char* name) { return component<Camera>(name); }
  // Game seconds from a tap until the accelerator opens, at most limit.
  double seconds_to_go(double limit) {
    // Measured in game time. An accelerator already open gives 0, and one that stays shut gives
    // roughly the limit instead of looping forever.
    double from = engine().time().time;
    while (!handl3D::Acsel && engine().time().time - from < limit) frames(1);
    return engine().time().time - from;
  }
};

TEST_F(RaceStart, EachModeButtonSetsItsLapsOnCourseOne) {
  const std::pair<const char*, int> modes[] = {{"button1", 2}, {"button2", 3}, {"button0", 20}};
  for (auto [button, laps] : modes) {
    SCOPED_TRACE(button);
    // Set again in each round, because the fixture clears it once per test; starting from 2 shows
    // that the button itself writes course 1.
    variable::CouseNo = 2;
    open_menu();
    tap(button);
    EXPECT_EQ(variable::MatchPoint, laps);
    EXPECT_EQ(variable::CouseNo, 1);
    EXPECT_TRUE(find("couse").active_self());
  }
}

TEST_F(RaceStart, GoComesTwelveAndAHalfSecondsAfterTheTapOnBothCanvases) {
  open_menu();
  // Three zeros belong to the open menu. The list has five once the course is running, as the end
  // of this test checks.
  EXPECT_EQ(variable::GamePoint, (std::vector<int>{0, 0, 0}));
  tap("button1");
  // The overview: framed from above, the elements placed for a 1920-pixel screen.
  EXPECT_EQ(camera("Camera3D0").orthographic_size, 35);
  EXPECT_NEAR(camera("Camera3D1").transform().position().z, -65, 1e-4);
  EXPECT_NEAR(find("Canvas3D0/startPosText").transform().local_position().x, -150, 1e-3);
  EXPECT_NEAR(find("Canvas3D1/startPosText").transform().local_position().y, -17, 1e-3);
  EXPECT_NEAR(find("Canvas3D1/handl").transform().local_position().x, -300, 1e-3);
  EXPECT_NEAR(find("Canvas3D0/Text 1").transform().local_position().y, 80, 1e-3);
  // The follow script must be off here, or it would compete with the overview for the camera's
  // position. It is on again once the countdown shows "3".
  EXPECT_FALSE(component<camera3D>("Camera3D0").enabled());

  // This wait and the 1.5 s one below add up to the 9.6 in the check of Go's time, so a change to
  // either must be made there too.
  seconds(8.1);
  EXPECT_EQ(count("Canvas3D0"), "3");
  EXPECT_EQ(count("Canvas3D1"), "3");
  EXPECT_EQ(camera("Camera3D0").orthographic_size, 3.8f);
  EXPECT_TRUE(component<camera3D>("Camera3D1").enabled());
  seconds(1.5);
  EXPECT_EQ(count("Canvas3D1"), "2");
  EXPECT_FALSE(handl3D::Acsel);
  // Two frames of the tap already passed: Go falls within a frame of 12.5 s.
  EXPECT_NEAR(seconds_to_go(10) + 9.6 + 2.0 / 60, 12.5, 1.5 / 60);
  EXPECT_EQ(count("Canvas3D0"), "Go");
  EXPECT_EQ(count("Canvas3D1"), "Go");
  // Long enough after Go for the text to be cleared, the counter to switch itself off and its
  // routine to end.
  seconds(1.6);
  EXPECT_EQ(count("Canvas3D0"), "");
  EXPECT_FALSE(component<racecount>("Canvas3D0/countText").enabled());
  EXPECT_FALSE(component<racecount>("Canvas3D1/countText").routine_running("StartGame"));
  EXPECT_EQ(variable::GamePoint, (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST_F(RaceStart, ASecondTapWhileTheMenuSlidesOutStartsNoSecondCountdown) {
  open_menu();
  tap("button1");
  // Taken, this tap would set 3 laps and the next one course 2; the 2 laps and course 1 below show
  // that both were ignored.
  tap("button2");
  tap("button2_2");
  EXPECT_EQ(variable::MatchPoint, 2);
  EXPECT_EQ(variable::CouseNo, 1);
  // Go at 12.5 s and the clearing within 1.6 s after it are over by 14.1 s, so a routine still
  // running here would be a second one.
  seconds(14.5);
  EXPECT_TRUE(handl3D::Acsel);
  EXPECT_EQ(count("Canvas3D0"), "");
  EXPECT_FALSE(component<racecount>("Canvas3D0/countText").routine_running("StartGame"));
}

TEST_F(RaceStart, HomeLoadsTheMainMenuAFrameLaterAndLeavesTheState) {
  // Neither value is the fixture's 0, so finding them unchanged in the main menu shows that
  // neither the menu's load nor the home button resets them.
  variable::MatchPoint = 3;
  variable::CouseNo = 2;
  open_menu();
  tap("button3");
  EXPECT_EQ(engine().scene().name(), "mainMenu");
  EXPECT_EQ(variable::MatchPoint, 3);
  EXPECT_EQ(variable::CouseNo, 2);
  EXPECT_EQ(variable::GamePoint, (std::vector<int>{0, 0, 0}));
}

TEST_F(RaceStart, CourseButtonsChooseTheChainAndKeepTheLaps) {
  struct Case {
    const char* button;
    int laps_before, course_before;
    int laps, course;
    bool framed;
  };
  // button2_1 sets course 1 and button2_2 course 2, while button2_3 keeps the current course if it
  // is 1 or 2 and otherwise takes 1. Laps of 2 or 3 are kept and others become 2. Only course 1
  // frames this scene's camera, since course 2 leads elsewhere in the chain.
  const Case cases[] = {
      {"button2_1", 3, 2, 3, 1, true},
      {"button2_2", 3, 1, 3, 2, false},
      {"button2_3", 2, 2, 2, 2, false},
      // Left over from the tutorial or another game: 2 laps on course 1.
      {"button2_2", 21, 1, 2, 2, false},
      {"button2_3", 20, 0, 2, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    variable::MatchPoint = c.laps_before;
    variable::CouseNo = c.course_before;
    open_menu();
    // Moves the camera off the overview's x of 45 first, so that framing and no framing give
    // different results: 45 or the 0 set here.
    camera("Camera3D0").transform().set_position({0, 10, 0});
    tap(c.button);
    EXPECT_EQ(variable::MatchPoint, c.laps);
    EXPECT_EQ(variable::CouseNo, c.course);
    EXPECT_EQ(camera("Camera3D0").transform().position().x, c.framed ? 45 : 0);
    EXPECT_TRUE(component<racecount>("Canvas3D0/countText").routine_running("StartGame"));
  }
}

TEST_F(RaceStart, LaterCoursesStartByThemselves) {
  const std::pair<const char*, float> courses[] = {{"cart3DEasy2", 36}, {"cart3Dpart3", 45}};
  for (auto [scene, size] : courses) {
    SCOPED_TRACE(scene);
    // A lap count no race accepts; the scene's own start has to turn it into 2, as no button is
    // tapped.
    variable::MatchPoint = 20;
    load(scene);
    EXPECT_EQ(camera("Camera3D1").orthographic_size, size);
    EXPECT_EQ(variable::MatchPoint, 2);
    // The load has already run one frame, hence the added 1/60. Without a menu Go comes a second
    // sooner, at 11.5 s. The second scene would measure 0 here if its load left the accelerator
    // open from the first.
    EXPECT_NEAR(seconds_to_go(12) + 1.0 / 60, 11.5, 1.5 / 60);
    EXPECT_EQ(count("Canvas3D1"), "Go");
    EXPECT_EQ(camera("Camera3D0").orthographic_size, 4.2f);
  }
}

TEST_F(RaceStart, ThePauseHoldsTheCountdown) {
  open_menu();
  tap("button1");
  // Nine seconds falls between the "3" and the "2", with about 3.5 s left before Go.
  seconds(9);
  ASSERT_EQ(count("Canvas3D0"), "3");
  tap("PauseButton");
  EXPECT_TRUE(variable::TIMESTOP);
  // Far longer than the 3.5 s left, so a countdown that ran on through the pause would have
  // reached Go.
  seconds(10);
  EXPECT_EQ(count("Canvas3D0"), "3");
  EXPECT_FALSE(handl3D::Acsel);
  tap("return Game");
  EXPECT_FALSE(variable::TIMESTOP);
  // Covers the 3.5 s still owed when the pause began; the countdown resumes where it stood and
  // does not start over.
  seconds(4);
  EXPECT_TRUE(handl3D::Acsel);
}

}  // namespace
}  // namespace games::racing::testing
