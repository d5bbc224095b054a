#pragma once
// The duel's target: shows at one of the `pos` places 1 to 2 s after each
// showing ends, until a bullet hits it. Each hit counts on the shooter's
// label; the fifth decides the game, "WIN" and "LOSE".

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.hpp"

namespace platform {
class Collider2D;
class Object;
class SpriteRenderer;
}  // namespace platform

namespace games::sticks {

class target : public platform::Component {
  COMPONENT_CLASS(target)
 public:
  std::vector<float> pos{0, -0.4f, 0.4f, 0.6f, -0.6f};
  platform::SpriteRenderer* render = nullptr;
  platform::Collider2D* coll = nullptr;
  std::array<uint8_t, 2> Score{1, 1};
  std::array<platform::Object*, 2> canvs_text{};

  void start() override;
  void on_trigger_enter_2d(platform::Collider2D& other) override;

  platform::Routine coroutinUpdate();

 private:
  void move_to_random_place();
  void show(bool on);
  void label(int player, const std::string& text);
};

}  // namespace games::sticks
