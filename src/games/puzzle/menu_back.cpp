/*
 * Turns the menu cover back on and stretches the shared backdrop in timed steps before loading the
 * scene; a missing canvas, cover or backdrop skips only the steps that need it.
 */
#include "games/puzzle/menu_back.hpp"

#include "games/puzzle/ko_obj.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/image.hpp"

namespace games::puzzle {

using namespace platform;

void menuBack::on_enable() { start_routine("MmenuBack", MmenuBack()); }

Routine menuBack::MmenuBack() {
  co_await wait_seconds(5);
  ko_obj* data = canvs ? canvs->get_component<ko_obj>() : nullptr;
  if (data && data->ca) data->ca->set_active(true);
  Transform* backdrop = data && data->BackGround ? &data->BackGround->transform() : nullptr;
  if (backdrop) {
    backdrop->set_local_scale({0, 1, 1});
    data->BackGround->set_alpha(1);
  }
  // 21 steps of 0.05 reach about 1.05, so the width is set back to exactly 1 afterwards.
  for (int step = 1; step <= 21; ++step) {
    co_await wait_seconds(0.03);
    if (backdrop) backdrop->set_local_scale({backdrop->local_scale().x + 0.05f, 1, 1});
  }
  if (backdrop) backdrop->set_local_scale({1, 1, 1});
  if (Object* parent = object().parent()) parent->set_active(false);
  engine().load_scene("Pazul");
  stop_routine("MmenuBack");
}

}  // namespace games::puzzle
