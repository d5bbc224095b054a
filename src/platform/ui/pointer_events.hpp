#pragma once
// What the event system tells a component about a pointer, and the handler
// interfaces components inherit to hear it. The event system finds handlers
// by their interface on the enabled components of active objects.

#include "platform/core/math.hpp"

namespace platform {

class Object;

struct PointerEvent {
  int pointer_id = 0;      // the mouse is 0; touches count from 1
  Vec2 position;           // screen pixels, origin bottom-left
  Vec2 press_position;     // where this pointer went down
  Vec2 delta;              // since this pointer's previous event
  Object* press_object = nullptr;    // takes the release and the click
  Object* drag_object = nullptr;     // takes the drag events
  Object* current_object = nullptr;  // topmost element under the pointer now
  bool dragging = false;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void on_pointer_down(const PointerEvent& event) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void on_pointer_up(const PointerEvent& event) = 0;
};

class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void on_pointer_click(const PointerEvent& event) = 0;
};

class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void on_begin_drag(const PointerEvent& event) = 0;
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void on_drag(const PointerEvent& event) = 0;
};

class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void on_end_drag(const PointerEvent& event) = 0;
};

// A control that the event system's freeze holds (EventSystem::freeze). A press it
// holds when the freeze starts ends here instead of in a release, a click or an end
// of drag: the control lets go of what the press holds and goes home, acting on nothing.
class FreezableControl {
 public:
  virtual ~FreezableControl() = default;
  virtual void on_pointer_cancel(const PointerEvent& event) = 0;
};

}  // namespace platform
