// One-shot golf's courses in the real scene: over a table of pulls (angle by
// length), holing takes both aim and strength on every course, a miss ends as
// a used ball, and so a course ends by the players' used balls well before
// its time bound.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "games/golf/game_con_oneshotgolf.hpp"
#include "games/golf/golf_fixture.hpp"
#include "games/golf/one_shot_golf_rules.hpp"
#include "games/golf/onshot_pad.hpp"
#include "games/golf/onshotgolf_col.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/ui/text.hpp"
#include "shell/variable.hpp"

namespace games::golf::testing {
namespace {

using namespace platform;
using namespace one_shot;
using shell::variable;

constexpr Vec3 kOnTee{0, -97.3f, 0};

// A pull of the knob toward its player, turned by `angle` degrees, `length` screen pixels.
Vec2 pull(int player, float angle, float length) {
  const float a = angle * kDeg2Rad;
  const Vec2 p1 = Vec2{std::sin(a), -std::cos(a)} * length;
  return player == 1 ? p1 : -p1;
}

class OneShotCourses : public GolfTest {
 protected:
  OnshotPad& pad(int player) { return *find(player == 1 ? "joystick1" : "joystick2").get_component<OnshotPad>(); }
  void putt(int player, Vec2 by) {
    OnshotPad& p = pad(player);
    PointerEvent e;
    e.position = p.StartPosition.xy() + by;
    p.on_drag(e);
    p.on_end_drag(e);
  }
};

// Player 1 putts on one course at a time from its tee, the controller out of the way.
class CourseTable : public OneShotCourses {
 protected:
  void SetUp() override {
    load_scene(kScene, false);
    choose();
    frames(2);
    // Its rounds would put the ball back on their own clock and end the course.
    find("GameConOneshotgolf").set_active(false);
    ball(1).set_use_gravity(true);
  }
  void show_course(int index) {
    auto& con = *find("GameConOneshotgolf").get_component<GameConOneshotgolf>();
    for (int i = 0; i < kCourses; ++i) {
      Transform* c = con.couse[static_cast<size_t>(i)];
      c->set_position({0, i == index ? 0 : -kHiddenDepth, 0});
      c->object().set_active(i == index);
    }
  }
  // One putt from the tee: 'X' holed, '.' a used ball, 'T' neither before the pad's timeout.
  char putt_from_tee(int angle, int length) {
    auto& col = *find("Sphere1").get_component<OnshotgolfCol>();
    put(1, kOnTee);
    ball(1).transform().set_rotation({});
    ball(1).set_angular_velocity({});
    find("Sphere1").set_layer(kTeeLayer1);
    col.OutBall = false;
    frames(10);
    variable::GamePoint[slot::ready1] = 1;
    const int points = variable::GamePoint[slot::points1];
    const int used = variable::GamePoint[slot::used1];
    putt(1, pull(1, static_cast<float>(angle), static_cast<float>(length)));
    EXPECT_TRUE(run_until([&] { return col.OutBall; }, 20));
    pad(1).stop_all_routines();
    if (variable::GamePoint[slot::points1] > points) return 'X';
    return variable::GamePoint[slot::used1] > used ? '.' : 'T';
  }
};

constexpr int kAngles[] = {-12, -11, -10, -9, -8, -7, -6, -5, -4, -3, -2, -1, 0,
                           1,   2,   3,   4,  5,  6,  7,  8,  9,  10, 11, 12};
constexpr int kLengths[] = {30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100};
constexpr int kRows = std::size(kAngles), kColumns = std::size(kLengths);

TEST_F(CourseTable, HolingTakesAimAndStrengthOnEveryCourseAndAMissIsAUsedBall) {
  for (int course = 0; course < kCourses; ++course) {
    SCOPED_TRACE(course + 1);
    show_course(course);
    char cell[kRows][kColumns];
    int holed = 0, timed_out = 0;
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c) {
        cell[r][c] = putt_from_tee(kAngles[r], kLengths[c]);
        holed += cell[r][c] == 'X';
        timed_out += cell[r][c] == 'T';
      }

    std::string table = "course " + std::to_string(course + 1) + ", angle (degrees) by pull (pixels):\n     ";
    for (int length : kLengths) table += " " + std::to_string(length);
    for (int r = 0; r < kRows; ++r) {
      char row[8];
      std::snprintf(row, sizeof row, "\n%4d ", kAngles[r]);
      table += row;
      for (char x : cell[r]) table += std::string("  ") + x;
    }
    const double share = static_cast<double>(holed) / (kRows * kColumns);
    std::printf("%s\nholed %d of %d (%.0f%%)\n", table.c_str(), holed, kRows * kColumns, 100 * share);

    EXPECT_GT(holed, 0);
    EXPECT_LT(share, 0.25);
    // No aim holes at most strengths, no strength at many aims.
    for (int r = 0; r < kRows; ++r) {
      int in = 0;
      for (int c = 0; c < kColumns; ++c) in += cell[r][c] == 'X';
      EXPECT_LT(in, kColumns * 3 / 4) << "angle " << kAngles[r];
    }
    for (int c = 0; c < kColumns; ++c) {
      int in = 0;
      for (int r = 0; r < kRows; ++r) in += cell[r][c] == 'X';
      EXPECT_LT(in, kRows / 3) << "pull " << kLengths[c];
    }
    // A ball that comes to rest on the course wastes the pad's whole timeout.
    EXPECT_LE(timed_out, 2);
  }
}

// Both players putt as soon as their ball is ready, going through a few
// ordinary pulls: each course ends by their used balls long before its bound.
TEST_F(OneShotCourses, EachCourseEndsByTheUsedBallsLongBeforeItsTimeBound) {
  struct Pull {
    float angle, length;
  };
  constexpr Pull kPulls[] = {{0, 60}, {3, 45}, {-2, 80}, {6, 40}, {-5, 65}, {1, 55}, {8, 50}, {-1, 70}};
  load_scene(kScene, false);
  choose();
  frames(5);
  tap("Panel1/Skip");
  tap("Panel2/Skip");
  ASSERT_EQ(variable::GameStart, phase::play);
  size_t next[2] = {0, 3};
  double started = engine().time().time;
  int courses = 0;
  while (courses < kCourses) {
    for (int player : {1, 2}) {
      if (variable::GamePoint[player == 1 ? slot::ready1 : slot::ready2] != 1) continue;
      const Pull p = kPulls[next[player - 1]++ % std::size(kPulls)];
      putt(player, pull(player, p.angle, p.length));
    }
    frames(1);
    if (variable::GameStart == phase::explanation) {
      std::printf("course %d over after %.1f s\n", courses + 1, engine().time().time - started);
      EXPECT_LT(engine().time().time - started, kCourseSeconds / 2) << "course " << courses + 1;
      if (++courses == kCourses) break;
      ASSERT_TRUE(run_until([] { return variable::GameStart != phase::explanation; }, 10));
      started = engine().time().time;
    }
    ASSERT_LT(engine().time().time, kCourses * kCourseSeconds);
  }
  EXPECT_GT(variable::GamePoint[slot::points1] + variable::GamePoint[slot::points2], 0);
}

}  // namespace
}  // namespace games::golf::testing
