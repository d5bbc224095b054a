/*
 * Each enabling starts a routine that widens the transform in timed steps.
 */
#include "games/speed/card_game_manu_back.hpp"

#include "platform/core/object.hpp"

namespace games::speed {

using namespace platform;

void cardGameManuBack::on_enable() { start_routine("MmenuBack", MmenuBack()); }

Routine cardGameManuBack::MmenuBack() {
  co_await wait_seconds(wait);
  for (int step = 1;; ++step) {
    co_await wait_seconds(0.03);
    // Twenty steps add 20 * 0.05 = 1 to the x scale; step 21 sets exactly 1, whatever the starting
    // scale or rounding.
    if (step == 21) {
      transform().set_local_scale({1, 1, 1});
      stop_routine("MmenuBack");
      co_return;
    }
    transform().set_local_scale({transform().local_scale().x + 0.05f, 1, 1});
  }
}

}  // namespace games::speed
