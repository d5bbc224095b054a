#pragma once
// The main menu's one-player/two-player switch, on its knob: sets
// variable::VSCOM and blinds the three games without a one-player mode.

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/ui/pointer_events.hpp"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace shell {

class change1P2P : public platform::Component, public platform::PointerDownHandler {
  COMPONENT_CLASS(change1P2P)
 public:
  static constexpr platform::Vec2 kOnePlayer{0, 0};
  static constexpr platform::Vec2 kTwoPlayers{-43, 0};

  // The buttons of the puzzle, the reflex race and the game captioned mini golf.
  platform::Image* pazzlu = nullptr;
  platform::Image* Reflexes = nullptr;
  platform::Image* OnshotGolf = nullptr;
  // Their captions, in the same order.
  platform::Text* txt = nullptr;
  platform::Text* txt2 = nullptr;
  platform::Text* txt3 = nullptr;

  void on_enable() override;
  void on_pointer_down(const platform::PointerEvent& event) override;

 private:
  // Shows one-player mode (games blind, "×") or two-player mode.
  void show(bool one_player);
};

}  // namespace shell
