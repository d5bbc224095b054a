/*
 * Drives a kart by chasing a marker: update pushes and aims the kart at this object, and the
 * trigger callback moves this object on to the next waypoint, which changes the aim.
 */
#include "games/racing/cart3d_cpu.hpp"

#include <cmath>

#include "games/racing/car3d_col.hpp"
#include "games/racing/handl3d.hpp"
#include "games/racing/rules.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/constant_force.hpp"
#include "platform/ui/image.hpp"
#include "shell/variable.hpp"

namespace games::racing {

using namespace platform;

void cart3DCPU::start() {
  // Leaves before the stick or the kart is touched, so both stay set up for a human player.
  if (!shell::variable::VSCOM) {
    object().set_active(false);
    return;
  }
  if (handl) {
    // Stops the player's pointer from reaching the computer's stick.
    for (Object* o : {handl, handl->find_child("handlButton")})
      if (auto* image = o ? o->get_component<Image>() : nullptr) image->raycast_target = false;
    handl3DScript = handl->get_component<handl3D>();
  }
  if (auto* body = car ? car->get_component<car3Dcol>() : nullptr) body->CPUON = true;
  if (target.size() < kWaypoints)
    log_warning("cart3DCPU: ", target.size(), " waypoints, fewer than ", kWaypoints, "; the marker wraps by the list");
}

void cart3DCPU::update() {
  if (!handl3D::Acsel || !car) return;
  if (auto* engine = car->get_component<ConstantForce>())
    engine->relative_force = {engine->relative_force.x, 0, speed};
  // Both positions are local, so the kart and the marker need parents with the same frame.
  Vec3 d = transform().local_position() - car->transform().local_position();
  float qy = car->transform().local_rotation().y;
  // The kart's nose is -z: a marker at +x gives an angle of 0 and a yaw of 270, which faces +x,
  // before qy is added.
  car->transform().set_local_euler_angles({0, 270 - std::atan2(d.z, d.x) * 57.29578f + qy, 0});
}

void cart3DCPU::on_trigger_enter(Collider& other) {
  if (other.object().name() != "posUpdatebar") return;
  auto step = next_waypoint(cnt, target.size());
  if (!step) return;
  cnt = step->cnt;
  // A null entry leaves the marker in place, though cnt has already advanced.
  if (Transform* next = target[step->target]) transform().set_local_position(next->local_position());
}

}  // namespace games::racing
