/*
 * Turns a drag of the knob into a zoom. Drag start records the pointer and knob positions, and
 * each later step is worked out from that start, so errors do not add up. The flag on script is up
 * between the two ends of the drag.
 */
#include "games/golf/camera_zoom.hpp"

#include "games/golf/game_master.hpp"
#include "games/golf/houkou.hpp"
#include "games/golf/mini_golf_rules.hpp"
#include "games/golf/slider_pointer.hpp"
#include "platform/core/object.hpp"
#include "platform/render/camera.hpp"

namespace games::golf {

using namespace platform;

void cameraZoom::on_begin_drag(const PointerEvent& event) {
  if (script) script->CamY_CamZoom_DragActice = true;
  beginPos = pointer_in_canvas_units(*this, event.position).x;
  beginTransPos = transform().local_position().x;
}

void cameraZoom::on_drag(const PointerEvent& event) {
  float x = pointer_in_canvas_units(*this, event.position).x;
  float d = GameMaster::NowPlayerNo == 2 ? beginPos - x : x - beginPos;
  float knob = slider_clamp(beginTransPos + d);
  transform().set_local_position({knob, 0, 0});
  // A larger knob x means a smaller orthographic size, which zooms in: x = 50 gives 150.
  if (cam) cam->orthographic_size = 200 - knob;
}

void cameraZoom::on_end_drag(const PointerEvent&) {
  if (script) script->CamY_CamZoom_DragActice = false;
}

}  // namespace games::golf
