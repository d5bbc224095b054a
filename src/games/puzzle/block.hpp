#pragma once
// A sliding tile: turns one drag into one slide into the neighbouring empty
// cell, keeps its board's grid and tests the board for a completed pattern.

#include <cstdint>
#include <string>

#include "games/puzzle/rules.hpp"
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/ui/pointer_events.hpp"

namespace platform {
class EventSystem;
class RectTransform;
}  // namespace platform

namespace games::puzzle {

class block : public platform::Component,
              public platform::PointerDownHandler,
              public platform::DragHandler,
              public platform::FreezableControl {
  COMPONENT_CLASS(block)
 public:
  uint8_t zahyouX = 0;
  uint8_t zahyouY = 0;
  std::string color;
  platform::RectTransform* pos = nullptr;
  platform::Vec2 dragpos;
  platform::Vec2 Startpos;
  uint8_t draging = 0;
  platform::EventSystem* Ev = nullptr;
  float distance = 40;

  void start() override;
  void update() override;
  void on_pointer_down(const platform::PointerEvent& event) override;
  void on_drag(const platform::PointerEvent& event) override;
  // A tile holds nothing between its press and its slide.
  void on_pointer_cancel(const platform::PointerEvent&) override {}

  void Restart();
  void Enddrag();

  platform::Routine Start1();
  platform::Routine EndDragEnable();

 private:
  // 0 or 1 by the parent's name; -1 when the tile is on neither board.
  int board() const;
  void write_cell();
  // One of MoveBlock_L, MoveBlock_U, MoveBlock_LE, MoveBlock_D.
  platform::Routine MoveBlock(Drag direction);
  void start_slide(Drag direction);
};

}  // namespace games::puzzle
