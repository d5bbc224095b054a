#pragma once
// A hand slot ("1".."8"): the finger drags its card, which is played the
// moment it touches a centre pile it fits; the slot then refills from its
// owner's deck.

#include "games/speed/rules.hpp"
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/ui/pointer_events.hpp"

namespace platform {
class Canvas;
class Image;
class RectTransform;
class Text;
}  // namespace platform

namespace games::speed {

class card52;

class cardscript : public platform::Component,
                   public platform::DragHandler,
                   public platform::EndDragHandler,
                   public platform::FreezableControl {
  COMPONENT_CLASS(cardscript)
 public:
  platform::Vec2 startPos;  // home, in the parent's space
  // The rectangle in whose space the pointer is read (the table canvas).
  platform::RectTransform* CanvasRect = nullptr;
  int NowNum = kEmpty;
  platform::Text* txtComponent = nullptr;
  bool draging = false;
  // The canvas of "SVG Image": lifts the dragged card above the others.
  platform::Canvas* sort = nullptr;

  void start() override;
  void update() override;
  void on_drag(const platform::PointerEvent& event) override;
  void on_end_drag(const platform::PointerEvent& event) override;
  void on_pointer_cancel(const platform::PointerEvent& event) override;
  void on_trigger_enter_2d(platform::Collider2D& other) override;
  void on_trigger_exit_2d(platform::Collider2D& other) override;

  platform::Routine draping();
  platform::Routine _draping();

 private:
  platform::Image* picture() const;
  card52* table() const;
  void go_home();
  void refill(card52& table);
};

}  // namespace games::speed
