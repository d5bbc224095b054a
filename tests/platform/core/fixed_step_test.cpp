// The fixed step: 0.02 s of game time, at most 8 a frame, none while time stands still.

#include "platform/core/core_fixture.hpp"
#include "platform/core/time.hpp"

namespace platform::testing {
namespace {

TEST(FixedStep, StepsPerFrameFollowGameTime) {
  struct Case {
    const char* name;
    double dt;
    float time_scale;
    int frames;
    Lines expected_steps_per_frame;
  };
  // The counts fit a leftover that starts at zero after the first frame's step. At 60 frames a
  // second, frame 3 is 2/60 = 0.033 s later, room for one step. Frame 7 is 0.1 s later and brings
  // the fifth; frame 8 is at 0.117 s and gets none. Half speed adds 0.01 s a frame, so every
  // second frame steps.
  const Case cases[] = {
      // The first frame of a new scene always gets a step.
      {"60 frames a second", 1.0 / 60, 1, 8, {"1", "0", "1", "1", "1", "1", "1", "0"}},
      {"50 frames a second", 0.02, 1, 3, {"1", "1", "1"}},
      {"half speed", 0.02, 0.5f, 5, {"1", "0", "1", "0", "1"}},
      {"a long frame is capped at 8", 1.0, 1, 2, {"8", "8"}},
      {"time scale 0", 1.0 / 60, 0, 3, {"0", "0", "0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine;
    int steps = 0;
    std::vector<double> deltas;
    Recorder* r = nullptr;
    Lines unused;
    // The builder runs inside this call, so r is set by the time it returns.
    ASSERT_TRUE(engine.load_scene_now(add_scene([&](Scene& s) { r = &s.create("r").add_component<Recorder>(unused, "r"); })));
    r->actions["fixed_update"] = [&] {
      ++steps;
      // Read inside the hook, where delta_time() must give the fixed step and not the frame's own
      // length.
      deltas.push_back(engine.time().delta_time());
    };
    engine.time().time_scale = c.time_scale;
    Lines per_frame;
    for (int f = 0; f < c.frames; ++f) {
      steps = 0;
      engine.frame(c.dt);
      per_frame.push_back(std::to_string(steps));
    }
    EXPECT_EQ(per_frame, c.expected_steps_per_frame);
    for (double d : deltas) EXPECT_EQ(d, Time::kFixedDelta);
  }
}

TEST(FixedStep, OverASecondAt60FramesFiftyStepsRun) {
  Engine engine;
  int steps = 0;
  Lines unused;
  ASSERT_TRUE(engine.load_scene_now(add_scene([&](Scene& s) {
    s.create("r").add_component<Recorder>(unused, "r").actions["fixed_update"] = [&] { ++steps; };
  })));
  for (int f = 0; f < 60; ++f) engine.frame(1.0 / 60);
  // One step in the first frame, then 59/60 s = 0.983 s, which holds 49 more.
  EXPECT_EQ(steps, 50);
  EXPECT_NEAR(engine.time().time, 1.0, 1e-9);
  EXPECT_NEAR(engine.time().fixed_time, 1.0, 1e-9);
}

}  // namespace
}  // namespace platform::testing
