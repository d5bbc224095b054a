/*
 * Follows A and shows a shadow sprite while its trigger touches a piece named "Eath". The piece's
 * jumpGolfColparam picks the sprite by index and gives its height: entering places and enables the
 * sprite, leaving disables it.
 */
#include "games/golf/shwdow_onoff.hpp"

#include "games/golf/jump_golf_colparam.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace games::golf {

using namespace platform;

void shwdowONOFF::update() {
  if (A) transform().set_position(A->position());
}

// Returns null for another name, a piece without parameters or an index outside the list, such as
// 3 with three sprites.
SpriteRenderer* shwdowONOFF::sprite_of(Collider& piece) const {
  if (piece.object().name() != "Eath") return nullptr;
  auto* param = piece.object().get_component<jumpGolfColparam>();
  if (!param || param->A < 0 || static_cast<size_t>(param->A) >= shadow.size()) return nullptr;
  return shadow[static_cast<size_t>(param->A)];
}

void shwdowONOFF::on_trigger_enter(Collider& other) {
  SpriteRenderer* sprite = sprite_of(other);
  if (!sprite) return;
  Transform& t = sprite->transform();
  const Vec3 at = t.position();
  // The component exists here, since sprite_of has already found it.
  t.set_position({at.x, other.object().get_component<jumpGolfColparam>()->hight, at.z});
  sprite->set_enabled(true);
}

void shwdowONOFF::on_trigger_exit(Collider& other) {
  if (SpriteRenderer* sprite = sprite_of(other)) sprite->set_enabled(false);
}

}  // namespace games::golf
