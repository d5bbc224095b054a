#pragma once
// A board's goal tile: swiped into the gap once the board shows a completed
// pattern, it counts the board's solved puzzles, asks for the next deal and
// ends the match at the match length.

#include <cstdint>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/ui/pointer_events.hpp"

namespace platform {
class Object;
class Text;
}  // namespace platform

namespace games::puzzle {

class ko_obj;

class Last_one : public platform::Component,
                 public platform::PointerDownHandler,
                 public platform::DragHandler,
                 public platform::EndDragHandler,
                 public platform::FreezableControl {
  COMPONENT_CLASS(Last_one)
 public:
  platform::Vec2 setPos;
  platform::Vec2 dragpos;
  platform::Vec2 Startpos;
  uint8_t draging = 0;  // 1: board 0's goal swiped, 2: board 1's
  platform::Object* txt1 = nullptr;
  platform::Object* txt2 = nullptr;
  platform::Text* text1 = nullptr;  // this goal's player's label
  platform::Text* text2 = nullptr;
  uint8_t cnt = 0;
  ko_obj* scrpt = nullptr;
  platform::Object* obj = nullptr;  // this goal's board

  void start() override;
  void on_pointer_down(const platform::PointerEvent& event) override;
  void on_drag(const platform::PointerEvent& event) override;
  void on_end_drag(const platform::PointerEvent& event) override;
  // The swipe is dropped: the goal goes into the gap only on a swipe's end.
  void on_pointer_cancel(const platform::PointerEvent&) override { draging = 0; }

  // Back to the rest position, the tiles re-registered in the grid.
  void Restart();

 private:
  int board() const;
  void win_match();
};

}  // namespace games::puzzle
