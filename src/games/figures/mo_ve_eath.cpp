#include "games/figures/mo_ve_eath.hpp"

#include "platform/core/object.hpp"

namespace games::figures {

using namespace platform;

namespace {

constexpr float kSlideStep = 0.2f;
constexpr double kEndPause = 1;  // game seconds at each end of a slide

struct LiftLeg {
  Vec3 step;
  int frames;
};
// Up 45 (slowing for the last 10 frames), 100 along -x, down the same way, and back.
constexpr LiftLeg kLift[] = {{{0, 0.9f, 0}, 45},  {{0, 0.45f, 0}, 10},  {{-0.5f, 0, 0}, 200},
                             {{0, -0.9f, 0}, 45}, {{0, -0.45f, 0}, 10}, {{0.5f, 0, 0}, 200}};

}  // namespace

void MoVeEath::start() {
  switch (num) {
    case 0: start_routine("Move", Move()); break;
    case 1: start_routine("Move2", Move2()); break;
    case 2: start_routine("Move3", Move3()); break;
    case 3: start_routine("Move4", Move4()); break;
    case 4: start_routine("Move5", Move5()); break;
    case 5: start_routine("Move6", Move6()); break;
    default: break;
  }
}

// First `first_frames` steps back, then between there and as far past the start, pausing at each end.
Routine MoVeEath::slider(Vec3 axis, int first_frames, int frames) {
  const Vec3 step = axis * kSlideStep;
  for (int i = 0; i < first_frames; ++i) {
    transform().set_position(transform().position() - step);
    co_await wait_frames(1);
  }
  for (;;) {
    for (Vec3 way : {step, -step}) {
      for (int i = 0; i < frames; ++i) {
        transform().set_position(transform().position() + way);
        co_await wait_frames(1);
      }
      co_await wait_seconds(kEndPause);
    }
  }
}

Routine MoVeEath::turntable(float step) {
  for (;;) {
    transform().set_local_euler_angles({0, transform().local_euler_angles().y + step, 0});
    co_await wait_frames(1);
  }
}

Routine MoVeEath::Move() { return slider({0, 0, 1}, 50, 100); }
Routine MoVeEath::Move2() { return slider({1, 0, 0}, 50, 100); }
Routine MoVeEath::Move3() { return slider({1, 0, 0}, 0, 300); }
Routine MoVeEath::Move4() { return turntable(0.5f); }
Routine MoVeEath::Move5() { return turntable(-1); }

Routine MoVeEath::Move6() {
  co_await wait_seconds(StartwaitTime);
  for (;;) {
    for (const LiftLeg& leg : kLift) {
      for (int i = 0; i < leg.frames; ++i) {
        transform().set_local_position(transform().local_position() + leg.step);
        co_await wait_frames(1);
      }
    }
  }
}

}  // namespace games::figures
