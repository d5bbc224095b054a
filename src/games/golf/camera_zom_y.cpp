/*
 * Drives a vertical slider that steers the camera: the drag's start stores the pointer and knob
 * heights, and each move sets the knob from their difference and passes a third of its height to
 * the camera. The script's flag stays set for the length of the drag.
 */
#include "games/golf/camera_zom_y.hpp"

#include "games/golf/game_master.hpp"
#include "games/golf/golf_camera.hpp"
#include "games/golf/houkou.hpp"
#include "games/golf/mini_golf_rules.hpp"
#include "games/golf/slider_pointer.hpp"
#include "platform/core/object.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/rect_transform.hpp"

namespace games::golf {

using namespace platform;

void CameraZomY::on_begin_drag(const PointerEvent& event) {
  if (script) script->CamY_CamZoom_DragActice = true;
  beginPos = pointer_in_canvas_units(*this, event.position).y;
  if (rctTrans) beginTransPos = rctTrans->transform().local_position().y;
}

void CameraZomY::on_drag(const PointerEvent& event) {
  if (!rctTrans) return;
  float y = pointer_in_canvas_units(*this, event.position).y;
  // Player 2's direction is reversed: a pointer going from 100 down to 80 gives +20.
  float d = GameMaster::NowPlayerNo == 2 ? beginPos - y : y - beginPos;
  // Measured from the drag's start, so a pointer past the limit must come back before the knob
  // moves.
  float knob = slider_clamp(beginTransPos + d);
  rctTrans->transform().set_local_position({0, knob, 0});
  // A dead band around the middle leaves the camera where it is.
  if (knob > 5 || knob < -5)
    if (auto* golf_camera = cam ? cam->object().get_component<GolfCamera>() : nullptr)
      golf_camera->YhoukouCameraMove(knob / 3);
}

void CameraZomY::on_end_drag(const PointerEvent&) {
  if (script) script->CamY_CamZoom_DragActice = false;
}

}  // namespace games::golf
