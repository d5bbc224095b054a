#pragma once
// Turns SDL events into pointer reports, key state and text for the focused
// input field. The mouse is pointer 0; touch fingers are pointers 1, 2, ...;
// the mouse events SDL makes up from touches are dropped, so two players can
// press at once. SDL's top-left origin is flipped to screen points (bottom-left).

#include <SDL.h>

#include "platform/core/math.hpp"
#include "platform/input/touch_slots.hpp"

namespace platform {

class Engine;
class InputField;

class SdlInput {
 public:
  // Call before SDL starts video: turns off SDL's touch-to-mouse and mouse-to-touch copies.
  static void configure_hints();
  explicit SdlInput(Engine& engine) : engine_(engine) {}

  void handle(const SDL_Event& event);
  // Once a frame: starts or stops the text entry (and IME) as fields gain or lose focus.
  void sync_text_entry();
  // The window lost focus: nothing stays pressed.
  void release_everything();

 private:
  Vec2 window_to_screen(SDL_Window* window, int x, int y) const;
  void key(const SDL_KeyboardEvent& e);
  InputField* focused_field() const;

  Engine& engine_;
  TouchSlots touches_;
  bool mouse_down_ = false;
  InputField* text_target_ = nullptr;  // compared only, never followed
  bool text_synced_ = false;
};

}  // namespace platform
