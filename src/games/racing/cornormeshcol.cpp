#include "games/racing/cornormeshcol.hpp"

#include "games/racing/car3d_col.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/collider.hpp"

namespace games::racing {

namespace {
// The kart body of a collider's object; the computer's marker never counts.
car3Dcol* kart_body(platform::Collider& other) {
  if (other.object().name() == "CPU") return nullptr;
  return other.object().get_component<car3Dcol>();
}
}  // namespace

void cornormeshcol::on_trigger_enter(platform::Collider& other) {
  if (car3Dcol* kart = kart_body(other)) kart->cornorCol = true;
}

void cornormeshcol::on_trigger_exit(platform::Collider& other) {
  if (car3Dcol* kart = kart_body(other)) kart->cornorCol = false;
}

}  // namespace games::racing
