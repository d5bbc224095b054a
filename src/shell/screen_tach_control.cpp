/*
 * Turns the camera from the angle saved at the drag's start by the total pointer offset, so steps
 * don't add up: 100 pixels right lower y by 10.
 */
#include "shell/screen_tach_control.hpp"

#include "platform/core/object.hpp"
#include "platform/render/camera.hpp"

namespace shell {

void screenTachControl::on_begin_drag(const platform::PointerEvent& event) {
  if (!cam) return;
  BeginRote = cam->transform().euler_angles().y;
  x = event.position.x;
}

void screenTachControl::on_drag(const platform::PointerEvent& event) {
  if (!cam) return;
  X = (event.position.x - x) * 0.1f;
  platform::Vec3 e = cam->transform().euler_angles();
  cam->transform().set_euler_angles({e.x, BeginRote - X, e.z});
}

}  // namespace shell
