/*
 * Holds the camera straight above the ball at kHeight plus the offset A. Enabling it sets the
 * position, the angle for the player whose turn it is and the mini map, so NowPlayerNo and cousNo
 * must be up to date by then. CameraMove() follows the ball, and YhoukouCameraMove() changes the
 * offset.
 */
#include "games/golf/golf_camera.hpp"

#include "games/golf/game_master.hpp"
#include "games/golf/mini_golf_rules.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/render/camera.hpp"

namespace games::golf {

using namespace platform;

void GolfCamera::on_enable() {
  if (golfball) transform().set_position(golfball->transform().position() + Vec3{0, A + kHeight, 0});
  if (miniCamera) miniCamera->set_active(true);
  transform().set_euler_angles(GameMaster::NowPlayerNo == 2 ? Vec3{30, -19, 180} : Vec3{30, -19, 0});
  place_mini_map();
}

void GolfCamera::place_mini_map() {
  auto view = mini_map_view(GameMaster::cousNo);
  // A hole without a view of its own leaves the mini-map camera as it was.
  if (!miniCamera || !view) return;
  miniCamera->transform().set_position(view->position);
  miniCamera->transform().set_euler_angles(view->euler);
  if (auto* camera = miniCamera->get_component<Camera>()) camera->orthographic_size = view->size;
}

void GolfCamera::CameraMove() {
  if (!golfball) return;
  auto* body = golfball->get_component<Rigidbody>();
  if (body && body->is_sleeping()) return;
  transform().set_position(golfball->transform().position() + Vec3{0, A + kHeight, 0});
}

// Unlike CameraMove() this also acts while the ball sleeps. With the ball at y = 2 and MMM = 10
// the camera goes to y = 62, and A keeps the 10 for later moves.
void GolfCamera::YhoukouCameraMove(float MMM) {
  if (!golfball) return;
  transform().set_position(golfball->transform().position() + Vec3{0, kHeight + MMM, 0});
  A = MMM;
}

}  // namespace games::golf
