/*
 * Moves the panel by a fixed step per drag update, whatever the pointer's distance, and lets a
 * quick drag run on as a glide. A press records the start and stops a running glide. Each drag
 * event may start one step routine, which sets the direction in cnt, and the drag's end starts a
 * glide that continues in that direction.
 */
#include "shell/scrollmenu.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "shell/scroll_rules.hpp"

namespace shell {

using namespace platform;

void scrollmenu::start() {
  int height = engine().screen().height;
  AA = scaled_threshold(height, 250);
  BB = scaled_threshold(height, 100);
}

void scrollmenu::press(float y) {
  moveScreenDistance = y;
  currentScreenPoint = y;
  // Without this a glide still running would go on moving the panel under the new press.
  stop_routine("MovingMenu");
}

void scrollmenu::on_pointer_down(const PointerEvent& event) { press(event.position.y); }

void scrollmenu::on_begin_drag(const PointerEvent& event) {
  // A press on one of the panel's buttons went to the button, not here.
  if (event.press_object != &object()) press(event.press_position.y);
}

void scrollmenu::on_drag(const PointerEvent& event) {
  time += static_cast<float>(engine().time().frame_delta);
  // While a step waits out its frame, draging turns further events away, so the panel moves at
  // most once per step.
  if (!draging) start_routine("currentScreenPointUpdate", currentScreenPointUpdate(event.position.y));
}

void scrollmenu::on_end_drag(const PointerEvent& event) {
  float d = moveScreenDistance - event.position.y;
  // The glide size ignores the sign of d; the direction comes from cnt, as the last step left it.
  if (int glide = flick_glide(d, time, AA, BB)) start_routine("MovingMenu", MovingMenu(glide));
  time = 0;
}

float scrollmenu::menu_y() const { return menu ? menu->transform().local_position().y : 0; }

void scrollmenu::set_menu_y(float y) {
  if (!menu) return;
  Vec3 p = menu->transform().local_position();
  menu->transform().set_local_position({p.x, y, p.z});
}

Routine scrollmenu::currentScreenPointUpdate(float A) {
  draging = true;
  distance = currentScreenPoint - A;
  if (distance < 0) {
    if (menu_y() < kScrollTop) {
      set_menu_y(menu_y() + kScrollStep);
      cnt = 0;
    }
  } else if (distance > 0) {
    // Stepping down only from 12 or more keeps y from falling below 0.
    if (menu_y() >= kScrollStep) set_menu_y(menu_y() - kScrollStep);
    cnt = 1;
  }
  co_await wait_frames(1);
  draging = false;
  currentScreenPoint = A;
  stop_routine("currentScreenPointUpdate");
}

Routine scrollmenu::MovingMenu(int B) {
  // The step shrinks by one each time, which slows the glide: from 10 it takes nine steps, 54
  // units in all unless an end stops it.
  for (int i = B; i >= 2; --i) {
    set_menu_y(glide_step(menu_y(), i, cnt));
    co_await wait_seconds(0.02);
  }
}

}  // namespace shell
