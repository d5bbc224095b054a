/*
 * Hides the mesh while the ball is inactive; otherwise sets its visibility first and then moves it
 * under the ball.
 */
#include "games/tennis/ball_position.hpp"

#include "platform/core/object.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace games::tennis {

using namespace platform;

void ballPosition::start() {
  B = transform().position().y;
  Mr = object().get_component<MeshRenderer>();
}

void ballPosition::update() {
  if (!A || !Mr) return;
  if (!A->active_in_hierarchy()) {
    Mr->set_enabled(false);
    return;
  }
  Vec3 at = transform().position();
  shadowOff = !(at.z > -280 && at.z < -170);
  // "Cylinder" has the tighter x range: at x 300 it is hidden, while a shadow with another name
  // still shows.
  bool narrow = object().name() == "Cylinder";
  bool over_court = narrow ? at.x > 76 && at.x < 266 : at.x > 50 && at.x < 350;
  Mr->set_enabled(over_court && !shadowOff);
  Vec3 ball = A->transform().position();
  transform().set_position({ball.x, at.y, ball.z});
}

}  // namespace games::tennis
