/*
 * Loops one routine that raises the object and lowers it by the same amount, so it keeps returning
 * to its starting height.
 */
#include "shell/up_down_sea.hpp"

#include "platform/core/object.hpp"

namespace shell {

using namespace platform;

void UpDownSea::start() { start_routine("UpDown", UpDown()); }

// Thirty steps of 0.2 make 6 units over about 60 frames, then half a second of rest.
Routine UpDownSea::rise(float step) {
  for (int i = 0; i < 30; ++i) {
    transform().set_local_position(transform().local_position() + Vec3{0, step, 0});
    co_await wait_frames(2);
  }
  co_await wait_seconds(0.5);
}

Routine UpDownSea::UpDown() {
  for (;;) {
    co_await rise(0.2f);
    co_await rise(-0.2f);
  }
}

}  // namespace shell
