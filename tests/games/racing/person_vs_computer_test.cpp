// A person against the computer on every course, steering only through the
// on-screen wheel as a person would: one finger put on player 1's wheel a
// moment after "Go" and held, moved every few frames to 120 pixels from the
// wheel's centre, pointing at the road ahead. A good driver looks two
// waypoints ahead and keeps to the inside of the bends, so the corner zones
// on their outside never slow it; a bad one looks up late, only one waypoint
// ahead, and aims wide.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "games/racing/cart3d_cpu.hpp"
#include "games/racing/handl3d.hpp"
#include "games/racing/kart_fixture.hpp"
#include "shell/variable.hpp"

namespace games::racing::testing {
namespace {

using namespace platform;
using shell::variable;

struct Driver {
  std::vector<int> look_every;  // frames between moves of the finger, in turn
  float ahead;                  // waypoints beyond the kart's place on the road
  float inside;                 // units toward the inside of the bend ahead (negative: the outside)
};

const Driver kGood{{3, 5, 4, 6}, 2, 1.5f};
const Driver kLateAndWide{{20, 28}, 1, -1.5f};

const char* const kCourses[] = {"cart3Dver1.0", "cart3DEasy2", "cart3DEasy3", "cart3Dpart2", "cart3Dpart3"};

constexpr int kFrameRate = 60;
constexpr float kReach = 120;   // pixels from the wheel's centre
constexpr int kReaction = 4;    // frames from "Go" to the finger on the wheel
constexpr int kAfterWin = 330;  // frames the result shows before the reload, less a margin

class PersonVersusComputer : public KartTest {
 protected:
  // Two laps; the seconds by which player 1 finishes ahead of the computer,
  // or -kAfterWin frames' worth when the computer wins and player 1 has not
  // finished by the reload.
  double race(const char* course, const Driver& driver) {
    load_computer_race(course);
    const std::vector<Transform*>& waypoints = component<cart3DCPU>("CPU").target;
    Transform& kart = find("raceCarGreen").transform();
    const Vec2 wheel = centre("Canvas3D0/handl");

    int frame = 0, since_go = 0, next_look = 0, look = 0;
    bool held = false;
    int finished[2] = {-1, -1};
    int first = -1;
    while (frame < kFrameRate * 150 && (first < 0 || frame < first + kAfterWin)) {
      if (!held && handl3D::Acsel && ++since_go > kReaction) {
        press(1, wheel);
        held = true;
      } else if (held && frame >= next_look) {
        Vec3 d = aim(waypoints, kart.position(), driver) - kart.position();
        float a = std::atan2(d.z, d.x);  // player 1's half shows world +x right and +z up
        move(1, wheel + Vec2{kReach * std::cos(a), kReach * std::sin(a)});
        next_look = frame + driver.look_every[look++ % driver.look_every.size()];
      } else {
        frames(1);
      }
      ++frame;
      for (int k = 0; k < 2; ++k)
        if (finished[k] < 0 && variable::GamePoint[k] >= 2) finished[k] = frame;
      if (finished[0] >= 0 && finished[1] >= 0) break;
      if (first < 0) first = std::max(finished[0], finished[1]);
    }
    if (finished[1] < 0) return kAfterWin / double(kFrameRate);
    if (finished[0] < 0) return -kAfterWin / double(kFrameRate);
    return (finished[1] - finished[0]) / double(kFrameRate);
  }

  // The point on the road (the line through the waypoints) `ahead` waypoints
  // beyond the kart's place on it, moved toward the inside of the bend there.
  static Vec3 aim(const std::vector<Transform*>& waypoints, Vec3 at, const Driver& driver) {
    const size_t n = waypoints.size() - 1;  // 1 to n go round the lap
    auto point = [&](size_t k) { return waypoints[1 + k % n]->position(); };
    size_t segment = 0;
    float nearest = 1e30f, along = 0;
    for (size_t i = 0; i < n; ++i) {
      Vec3 a = point(i), ab = point(i + 1) - a;
      float t = std::clamp((at - a).dot(ab) / ab.dot(ab), 0.0f, 1.0f);
      float d = distance(a + ab * t, at);
      if (d < nearest) nearest = d, segment = i, along = t;
    }
    float ahead = driver.ahead + along;
    size_t k = segment + static_cast<size_t>(ahead);
    Vec3 target = point(k) + (point(k + 1) - point(k)) * (ahead - std::floor(ahead));
    // The turn from the road here to the road beyond the aim; left positive.
    Vec3 here = point(segment + 1) - point(segment), beyond = point(k + 2) - point(k + 1);
    float turn = std::atan2(here.x * beyond.z - here.z * beyond.x, here.x * beyond.x + here.z * beyond.z);
    Vec3 left = Vec3{-beyond.z, 0, beyond.x} * (1 / beyond.length());
    return target + left * (driver.inside * std::clamp(turn / 0.8f, -1.0f, 1.0f));
  }
};

TEST_F(PersonVersusComputer, AGoodLineBeatsTheComputerOnEveryCourse) {
  for (const char* course : kCourses) {
    double margin = race(course, kGood);
    std::printf("%s: the good driver finishes %.2f s ahead\n", course, margin);
    EXPECT_GE(margin, 1.0) << course;
  }
}

TEST_F(PersonVersusComputer, ALateWideLineLosesOnEveryCourse) {
  for (const char* course : kCourses) {
    double margin = race(course, kLateAndWide);
    std::printf("%s: the late, wide driver finishes %s%.2f s behind\n", course,
                margin <= -kAfterWin / double(kFrameRate) ? "more than " : "", -margin);
    EXPECT_LT(margin, -1) << course;
  }
}

}  // namespace
}  // namespace games::racing::testing
