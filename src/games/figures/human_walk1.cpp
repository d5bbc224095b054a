#include "games/figures/human_walk1.hpp"

#include "games/figures/pose.hpp"
#include "platform/core/object.hpp"

namespace games::figures {

using namespace platform;

namespace {
constexpr int kBreathSteps = 5;
constexpr int kFramesPerBreathStep = 3;
constexpr int kLungeSteps = 10;
}  // namespace

void Human_walk1::start() {
  start_routine("UPD", UPD());
  start_routine("DEBUG", DEBUG());
}

Transform* Human_walk1::parent() const { return transform().parent(); }

void Human_walk1::pose(std::initializer_list<JointStep> steps) {
  for (const JointStep& s : steps) angles_.turn(s.joint, s.step);
}

void Human_walk1::rise(float dy) { raise(&transform(), dy); }

std::vector<Human_walk1::Kept> Human_walk1::keep(std::initializer_list<Transform*> joints) {
  std::vector<Kept> kept;
  for (Transform* joint : joints)
    if (joint) kept.push_back({joint, joint->local_position(), joint->local_rotation()});
  return kept;
}

void Human_walk1::put_back(const std::vector<Kept>& kept) {
  for (const Kept& k : kept) {
    k.joint->set_local_position(k.position);
    k.joint->set_local_rotation(k.rotation);
  }
}

Routine Human_walk1::DEBUG() {
  STATUS = kIdling;
  co_await wait_seconds(2);
}

Routine Human_walk1::UPD() {
  for (;;) {
    STATUS = kIdling;
    start_routine("Idle", Idle());
    co_await wait_seconds(3);
    STATUS = kMoving;
    co_await wait_seconds(1);
    co_await start_routine("FencingR", FencingR());
  }
}

// Down: the figure sinks 0.1, thighs turn -2 and knees +2 about z; up undoes it.
void Human_walk1::breath_step(float sign) {
  rise(0.1f * sign);
  pose({{MOMO1, {same, to(0), by(2 * sign)}},
        {HIZA1, {same, to(0), by(-2 * sign)}},
        {MOMO, {same, to(0), by(2 * sign)}},
        {HIZA, {same, to(0), by(-2 * sign)}}});
}

// A breath always rises again before the idle ends, and ends exactly where it
// began, so that many idles neither sink the figure nor let it creep.
Routine Human_walk1::Idle() {
  for (;;) {
    const std::vector<Kept> before = keep({&transform(), MOMO1, HIZA1, MOMO, HIZA});
    for (float sign : {-1.0f, 1.0f})
      for (int i = 0; i < kBreathSteps; ++i) {
        breath_step(sign);
        co_await wait_frames(kFramesPerBreathStep);
      }
    put_back(before);
    if (STATUS != kIdling) co_return;
  }
}

// The trunk and the lunging arm hold the thrust through the next breath and
// hold (the next wind-up and guard set them afresh); only the tilt and the elbow
// would grow with every lunge, 10 and 35 degrees, so those two are put back
// where the lunge found them.
Routine Human_walk1::FencingR() {
  const std::vector<Kept> found = keep({parent(), HIZI1});
  for (int i = 0; i < kLungeSteps; ++i) {
    pose({{BODY, {to(0), by(3.5f), to(0)}}, {BODY1, {to(0), by(1.5f), to(0)}}, {KATA1, {by(7.5f), to(0), by(-15.5f)}}});
    co_await wait_frames(1);
  }
  pose({{BODY, {to(0), to(80), to(0)}}, {BODY1, {to(0), to(60), to(0)}}, {KATA1, {to(60), to(0), to(-200)}}});
  co_await wait_seconds(0.1);
  for (int i = 0; i < kLungeSteps; ++i) {
    pose({{parent(), {by(1), to(0), to(0)}},
          {BODY, {by(-1), by(-8), to(0)}},
          {BODY1, {to(0), by(-6), to(0)}},
          {KATA1, {by(3), to(0), by(6)}},
          {HIZI1, {to(0), to(0), by(3.5f)}}});
    co_await wait_frames(1);
  }
  co_await wait_seconds(0.3);
  put_back(found);
}

}  // namespace games::figures
