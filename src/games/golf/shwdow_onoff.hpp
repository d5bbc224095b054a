#pragma once
// A trigger column under a jump-golf ball: over a ground piece it puts that
// piece's shadow sprite at the piece's height and shows it; leaving the
// piece hides it again.

#include <vector>

#include "platform/core/component.hpp"

namespace platform {
class SpriteRenderer;
class Transform;
}  // namespace platform

namespace games::golf {

class shwdowONOFF : public platform::Component {
  COMPONENT_CLASS(shwdowONOFF)
 public:
  std::vector<platform::SpriteRenderer*> shadow;
  platform::Transform* A = nullptr;

  void update() override;
  void on_trigger_enter(platform::Collider& other) override;
  void on_trigger_exit(platform::Collider& other) override;

 private:
  // The sprite a ground piece names, if the list has it.
  platform::SpriteRenderer* sprite_of(platform::Collider& piece) const;
};

}  // namespace games::golf
