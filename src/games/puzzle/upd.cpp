#include "games/puzzle/upd.hpp"

#include "games/puzzle/board_state.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/image.hpp"

namespace games::puzzle {

using namespace platform;

void upd::start() {
  Object* goal = object().parent();
  Object* board = goal ? goal->parent() : nullptr;
  N = board ? board->name() : "";
}

const char* upd::timer_name() const { return N == "Canvas1" ? "wait1" : "wait"; }

bool upd::unlocked() const { return board_state(N == "Canvas1" ? 1 : 0).LastOne; }

void upd::update() {
  if (unlocked()) {
    if (auto* image = object().get_component<Image>()) image->set_enabled(false);
    stop_routine(timer_name());
  } else if (!routine_running(timer_name())) {
    start_routine(timer_name(), relock());
  }
}

// One timer in place of one a frame: the image returns after ten 0.2 s
// checks that all find the board locked.
Routine upd::relock() {
  for (int i = 0; i < 10; ++i) {
    if (unlocked()) {
      stop_routine(timer_name());
      co_return;
    }
    co_await wait_seconds(0.2);
  }
  if (auto* image = object().get_component<Image>()) image->set_enabled(true);
}

}  // namespace games::puzzle
