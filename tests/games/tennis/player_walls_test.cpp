// A player held against a wall of either court stays inside it: the walls hold
// the body, and the pad's push is bounded, so frames with no physics step (the
// clock standing still while the pad is held) cannot pile it up into a leap.

#include <gtest/gtest.h>

#include <cmath>

#include "basket_fixture.hpp"
#include "court_fixture.hpp"
#include "games/tennis/court_rules.hpp"
#include "platform/core/object.hpp"
#include "shell/variable.hpp"

namespace games::tennis::testing {
namespace {

using platform::Vec2;
using platform::Vec3;
using shell::variable;

struct Hold {
  const char* name;
  Vec2 drag;     // screen pixels from the knob's rest, held
  int stalled;   // frames, once the pad is held, with the time scale at 0 (no pause window)
};

// Presses the pad, drags it and holds it: for `stalled` frames of a clock at rest,
// then for 10 s. `each_frame` runs before every frame.
template <class Test, class EachFrame>
void hold(Test& test, const char* pad, const Hold& h, EachFrame each_frame) {
  const Vec2 rest = test.centre(pad);
  test.press(1, rest);
  for (int i = 1; i <= 4; ++i) test.move(1, rest + h.drag * (static_cast<float>(i) / 4));
  test.engine().time().time_scale = 0;
  for (int i = 0; i < h.stalled; ++i) {
    each_frame();
    test.frames(1);
  }
  test.engine().time().time_scale = 1;
  for (int i = 0; i < 600; ++i) {
    each_frame();
    test.frames(1);
  }
}

class CourtWalls : public CourtTest {
 public:
  using CourtTest::centre;
  using CourtTest::engine;
  using CourtTest::frames;
  using CourtTest::move;
  using CourtTest::press;
};

TEST_F(CourtWalls, APlayerHeldTowardAWallStaysOnTheFloor) {
  // "play2"'s pad sits at the bottom: screen right is world +z, screen down world +x (its baseline).
  const Hold holds[] = {
      {"to the right", {200, 0}, 0}, {"to the left", {-200, 0}, 0}, {"back", {0, -200}, 0},
      {"to the right, clock stalled 10 s", {200, 0}, 600}, {"back and left, clock stalled 10 s", {-150, -150}, 600},
  };
  for (const Hold& h : holds) {
    SCOPED_TRACE(h.name);
    load();
    // Nothing ends the rally: the ball is put away.
    find("Sphere").set_active(false);
    variable::GameStart = court::phase::rally;
    hold(*this, "joystick", h, [] { variable::GameStart = court::phase::rally; });
    const Vec3 at = find("play2").transform().position();
    // The walls' inner faces, less half the player's 8-unit body.
    EXPECT_LE(std::abs(at.z), 89.25f - 4 + 0.1f);
    EXPECT_LE(at.x, 314.25f - 4 + 0.1f);
    // It got there: held the whole time, it stands at the wall it was pushed to.
    if (h.drag.x != 0) {
      EXPECT_NEAR(std::abs(at.z), 85.25f, 0.5f);
    }
  }
}

class BasketWalls : public BasketTest {
 public:
  using BasketTest::centre;
  using BasketTest::engine;
  using BasketTest::frames;
  using BasketTest::move;
  using BasketTest::press;
};

TEST_F(BasketWalls, APlayerHeldTowardAWallStaysOnTheCourt) {
  const Hold holds[] = {
      {"to the right", {200, 0}, 0},
      {"to the left", {-200, 0}, 0},
      {"to the right, clock stalled 10 s", {200, 0}, 600},
      {"to the left, clock stalled 60 s", {-200, 0}, 3600},
  };
  for (const Hold& h : holds) {
    SCOPED_TRACE(h.name);
    load(false);
    start_match();
    hold(*this, "joystick", h, [] {});
    // The walls keep 61 units either side of the middle at z -225 free for the body.
    const float from_middle = find("play2").transform().position().z + 225;
    EXPECT_NEAR(std::abs(from_middle), 61, 0.5f);
    EXPECT_EQ(from_middle > 0, h.drag.x > 0);
  }
}

}  // namespace
}  // namespace games::tennis::testing
