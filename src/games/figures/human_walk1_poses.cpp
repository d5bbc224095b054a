// The human figure's sequences that its loop does not start: the lunge to
// the other side, the fencing stance, the default pose, the sword reset and
// attack, the run and the walk.

#include "games/figures/human_walk1.hpp"
#include "platform/core/object.hpp"

namespace games::figures {

using namespace platform;

namespace {

// A whole pose: all three angles are set, whatever the joint held before.
constexpr EulerStep at(float x, float y, float z) { return {to(x), to(y), to(z)}; }
// A leg joint turned about z, its x and y set to 0; an arm joint turned about z, its y set to 0.
constexpr EulerStep z(float d) { return {to(0), to(0), by(d)}; }
// Keeps x, unlike z(), so a shoulder's x from an earlier pose survives the swing.
constexpr EulerStep arm(float d) { return {same, to(0), by(d)}; }

}  // namespace

Routine Human_walk1::FencingL() {
  for (int i = 0; i < 10; ++i) {
    pose({{BODY, {to(0), by(-12), to(0)}}, {BODY1, {to(0), by(-10), to(0)}}, {KATA1, {by(-7), to(0), to(-45)}}});
    co_await wait_frames(1);
  }
  // Fixes the start of the thrust: ten steps of 7.5 then bring BODY from -75 to 0 about y, and ten
  // of 6 bring BODY1 from -60 to 0.
  pose({{BODY, at(0, -75, 0)}, {BODY1, at(0, -60, 0)}, {KATA1, at(-90, 0, -45)}});
  co_await wait_seconds(0.1);
  for (int i = 0; i < 10; ++i) {
    pose({{parent(), {by(1), to(0), to(0)}},
          {BODY, {by(-1), by(7.5f), to(0)}},
          {BODY1, {to(0), by(6), to(0)}},
          {KATA1, {to(-90), to(0), by(4.5f)}},
          {HIZI1, {to(0), to(0), by(3.5f)}}});
    co_await wait_frames(1);
  }
  co_await wait_seconds(0.3);
}

// Every joint gets fixed angles, so the stance comes out the same from any earlier pose. Only the
// parent's y is kept, and with it the way the figure faces.
Routine Human_walk1::FencingKAMAE() {
  pose({{parent(), {to(0), same, to(0)}},
        {BODY, at(0, 45, 0)},
        {BODY1, at(0, 45, 0)},
        {head, at(0, 80, 0)},
        {KATA1, at(-15, 0, -45)},
        {KATA, at(15, 0, 0)},
        {MOMO, at(-15, 0, -15)},
        {MOMO1, at(15, 0, -15)},
        {HIZA, at(0, 0, 25)},
        {HIZA1, at(0, 0, 15)},
        {HIZI1, at(0, 0, -35)},
        {HIZI, at(0, 0, -35)},
        {KOBUSI, at(0, 0, 0)}});
  // Drops any height that rise() added in a breath or a run; Y must hold the standing height by
  // now.
  transform().set_local_position({0, Y, 0});
  co_await wait_frames(1);
}

Routine Human_walk1::Def() {
  pose({{parent(), {to(0), same, to(0)}},
        {BODY, at(0, -30, 0)},
        {head, at(0, 0, 0)},
        {KATA1, at(-15, 0, 0)},
        {KATA, at(15, 0, 0)},
        {MOMO, at(0, 0, -40)},
        {MOMO1, at(0, 0, 28)},
        {HIZA, at(0, 0, 38.5f)},
        {HIZA1, at(0, 0, 0)},
        {HIZI1, at(0, 0, -35)},
        {HIZI, at(0, 0, -35)},
        {KOBUSI, at(0, 0, 0)}});
  transform().set_local_position({0, Y, 0});
  co_await wait_frames(1);
}

Routine Human_walk1::SwordSlash() {
  pose({{parent(), at(0, 0, 0)}, {head, at(0, 0, 0)}, {BODY, at(0, 0, 0)}, {KATA, at(0, 0, 0)}});
  co_await wait_frames(1);
}

Routine Human_walk1::Sword() {
  pose({{BODY, at(3, -20, 0)}, {KOBUSI, at(0, -20, 0)}, {parent(), {to(-5), same, same}}, {KATA, at(-30, -90, -95)}});
  co_await wait_seconds(0.1);
  for (int i = 0; i < 6; ++i) {
    pose({{BODY, {by(2), by(5), to(0)}}, {KATA, {by(-2.5f), by(7.5f), to(-95)}}});
    co_await wait_frames(1);
  }
  // Where the six steps end anyway: x is -30 - 6 * 2.5 = -45 and y is -90 + 6 * 7.5 = -45, so this
  // only clears rounding.
  pose({{KATA, at(-45, -45, -95)}});
  for (int i = 0; i < 4; ++i) {
    pose({{BODY, {to(15), by(10), to(0)}}});
    co_await wait_frames(1);
  }
  pose({{KOBUSI, at(0, 0, 0)}, {BODY, {to(-6), by(20), to(0)}}, {head, at(-5, 0, -5)}, {parent(), {to(2.5f), same, to(5)}},
        {HIZA1, at(0, 45, 0)}});
  co_await wait_frames(1);
  pose({{BODY, at(-12, 90, 0)}, {head, at(-5, 0, -5)}, {parent(), {to(10), same, to(5)}}, {MOMO, at(-15, 0, -24)},
        {HIZA1, at(0, 90, 0)}});
  co_await wait_frames(1);
  pose({{KOBUSI, at(0, 0, 45)}});
  co_await wait_frames(1);
  pose({{parent(), {to(5), same, to(5)}}, {BODY, at(0, 90, 0)}, {KATA, at(45, -45, -95)}, {HIZI, at(0, 15, -40)}});
  co_await wait_seconds(0.1);
  pose({{BODY, at(0, 95, -10)}, {KATA, at(60, -45, -95)}, {KOBUSI, at(0, 0, 15)}});
  co_await wait_frames(1);
  pose({{BODY, at(0, 100, -20)}, {KATA, at(70, -45, -95)}});
  co_await wait_seconds(0.2);
  // The swing down, a keyframe a frame.
  struct Swing {
    EulerStep body, kata;
  };
  static constexpr Swing kSwing[] = {{at(0, 95, -20), at(70, -47, -90)},
                                     {at(0, 90, -20), at(70, -48.5f, -85)},
                                     {at(0, 80, -20), at(70, -50, -75)},
                                     {at(0, 70, -20), at(75, -50, -60)},
                                     {at(0, 40, -20), at(65, -50, -20)}};
  for (const Swing& key : kSwing) {
    pose({{BODY, key.body}, {KATA, key.kata}});
    // With the fourth key the parent tips from x 5 to -5 and the head from -5 to 5. The test
    // compares addresses, so key must stay a reference into kSwing.
    if (&key == &kSwing[3]) pose({{parent(), {to(-5), same, to(5)}}, {head, at(5, 0, -5)}});
    co_await wait_frames(1);
  }
  pose({{HIZI, at(0, 0, 0)}});
  co_await wait_frames(1);
  pose({{KOBUSI, at(0, 0, 45)}, {HIZI, at(0, 0, -10)}});
  co_await wait_frames(1);
  pose({{BODY, at(0, -10, -20)}, {HIZI, at(0, 0, -20)}});
  co_await wait_frames(1);
  pose({{BODY, at(0, -15, -20)}, {HIZI, at(0, 0, -30)}});
  co_await wait_frames(1);
  pose({{BODY, at(0, -20, -30)}});
  co_await wait_frames(1);
  pose({{BODY, at(0, -30, -20)}});
  co_await wait_seconds(0.2);
}

// STATUS is tested only between phases of five frames, so it must be kMoving by the end of the
// first phase or the run stops there.
Routine Human_walk1::RUN() {
  constexpr int kSteps = 5;
  pose({{BODY, at(0, 0, 0)}});
  for (int i = 0; i < kSteps; ++i) {
    pose({{head, {to(0), to(0), by(-2)}}, {parent(), {to(0), same, by(2)}}});
    co_await wait_frames(1);
  }
  pose({{head, at(0, 0, -15)}, {parent(), at(0, 0, 15)}});
  for (;;) {
    for (int i = 0; i < kSteps; ++i) {
      pose({{MOMO1, z(-4)}, {KATA1, arm(-3)}});
      // Only the first cycle bends this knee here, to 5 * 12 = 60, for the next phase to
      // straighten. Later cycles arrive with it still bent by 60 from the phase that straightens
      // the other knee.
      if (!IPPOME) pose({{HIZA1, z(12)}});
      pose({{MOMO, z(4)}, {KATA, arm(3)}});
      co_await wait_frames(1);
    }
    if (STATUS != kMoving) co_return;
    for (int i = 0; i < kSteps; ++i) {
      pose({{MOMO1, z(-4)}, {KATA1, arm(-3)}, {HIZA1, z(-12)}});
      rise(0.2f);
      pose({{KATA, arm(3)}, {MOMO, z(4)}, {HIZA, z(12)}});
      co_await wait_frames(1);
    }
    // From a straight leg the thigh has turned 2 * 5 * -4 = -40 and the knee 60 - 60 = 0. Setting
    // these sums exactly keeps rounding from growing with each cycle.
    pose({{MOMO1, at(0, 0, -40)}, {HIZA1, at(0, 0, 0)}});
    if (STATUS != kMoving) co_return;
    for (int phase = 4; phase <= 6; ++phase) {
      for (int i = 0; i < kSteps; ++i) {
        pose({{KATA1, arm(3)}, {MOMO1, z(4)}});
        if (phase == 5) rise(-0.2f);
        pose({{KATA, arm(-3)}, {MOMO, z(-4)}});
        co_await wait_frames(1);
      }
      // No test after phase 4, so a run that gets this far goes on through phase 5, which takes
      // back the 5 * 0.2 = 1.0 of height gained before.
      if (phase != 4 && STATUS != kMoving) co_return;
    }
    for (int i = 0; i < kSteps; ++i) {
      pose({{KATA1, arm(3)}, {MOMO1, z(4)}, {HIZA1, z(12)}, {KATA, arm(-3)}, {MOMO, z(-4)}, {HIZA, z(-12)}});
      rise(0.2f);
      co_await wait_frames(1);
    }
    if (STATUS != kMoving) co_return;
    // The same correction for the other leg: the thigh is at 40 - 4 * 20 = -40 and the knee at 60
    // - 60 = 0.
    pose({{MOMO, at(0, 0, -40)}, {HIZA, at(0, 0, 0)}});
    for (int phase = 8; phase <= 9; ++phase) {
      for (int i = 0; i < kSteps; ++i) {
        pose({{KATA1, arm(-3)}, {MOMO1, z(-4)}, {KATA, arm(3)}, {MOMO, z(4)}});
        if (phase == 9) rise(-0.2f);
        co_await wait_frames(1);
      }
      if (phase == 9) IPPOME = true;
      if (STATUS != kMoving) co_return;
    }
  }
}

// Swings one arm and leg without end; STATUS is not tested here, so the routine has to be stopped
// from outside.
Routine Human_walk1::WALK() {
  constexpr int kSteps = 20;
  // Per phase: the swing of the thigh and shoulder, and of the knee.
  struct Phase {
    float swing, knee;
  };
  // Over a cycle the thigh goes 20, 40, 20, 0, -20, -40, -20, 0; the knee bends 20 * 3 = 60 in the
  // second phase and straightens in the sixth. Both columns must sum to zero, or the pose creeps
  // with each cycle.
  static constexpr Phase kPhases[] = {{1, 0}, {1, 3}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, -3}, {1, 0}, {1, 0}};
  pose({{parent(), at(0, 0, 5)}});
  for (;;)
    for (const Phase& phase : kPhases)
      for (int i = 0; i < kSteps; ++i) {
        pose({{KATA, arm(phase.swing)}, {MOMO, z(phase.swing)}});
        if (phase.knee != 0) pose({{HIZA, z(phase.knee)}});
        co_await wait_frames(1);
      }
}

}  // namespace games::figures
