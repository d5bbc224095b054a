/*
 * Routes each SDL event to the engine module that wants it: mouse and fingers to the EventSystem,
 * keys to the Keyboard, text to the focused input field. Modules are looked up at each call, and
 * one that is absent just means its share of the event is dropped. The held mouse button and the
 * finger slots are the state kept between pointer events; release_everything() resets both
 * together with the modules they feed.
 */
#include "platform/input/sdl_input.hpp"

#include "platform/core/engine.hpp"
#include "platform/input/keyboard.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/input_field.hpp"

namespace platform {
namespace {

std::optional<Key> key_of(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_SPACE: return Key::space;
    case SDL_SCANCODE_ESCAPE: return Key::escape;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::enter;
    case SDL_SCANCODE_BACKSPACE: return Key::backspace;
    case SDL_SCANCODE_TAB: return Key::tab;
    case SDL_SCANCODE_LEFT: return Key::left;
    case SDL_SCANCODE_RIGHT: return Key::right;
    case SDL_SCANCODE_UP: return Key::up;
    case SDL_SCANCODE_DOWN: return Key::down;
    default: return std::nullopt;
  }
}

}  // namespace

void SdlInput::configure_hints() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
}

Vec2 SdlInput::window_to_screen(SDL_Window* window, int x, int y) const {
  const Screen& s = engine_.screen();
  int w = s.width, h = s.height;
  if (window) SDL_GetWindowSize(window, &w, &h);
  // Window coordinates are points; the screen is the drawable's pixels (high-DPI).
  float sx = w > 0 ? static_cast<float>(s.width) / w : 1, sy = h > 0 ? static_cast<float>(s.height) / h : 1;
  // Half a point is added to aim at the middle of the point. With a 400x300 window on an 800x600
  // screen, the top left point (0, 0) becomes (1, 599).
  return {(static_cast<float>(x) + 0.5f) * sx, static_cast<float>(s.height) - (static_cast<float>(y) + 0.5f) * sy};
}

InputField* SdlInput::focused_field() const {
  EventSystem* events = engine_.module<EventSystem>();
  return events ? events->focused_field() : nullptr;
}

void SdlInput::handle(const SDL_Event& e) {
  EventSystem* events = engine_.module<EventSystem>();
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !events) return;
      Vec2 p = window_to_screen(SDL_GetWindowFromID(e.button.windowID), e.button.x, e.button.y);
      mouse_down_ = e.type == SDL_MOUSEBUTTONDOWN;
      mouse_down_ ? events->pointer_down(0, p) : events->pointer_up(0, p);
      return;
    }
    case SDL_MOUSEMOTION:
      // Motion is passed on only while the left button is down, so there is no hover.
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouse_down_ || !events) return;
      events->pointer_move(0, window_to_screen(SDL_GetWindowFromID(e.motion.windowID), e.motion.x, e.motion.y));
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (!events) return;
      const Screen& s = engine_.screen();
      // SDL gives finger positions as fractions of the window from its top left, so they scale
      // straight to the screen's pixels without window_to_screen().
      Vec2 p{e.tfinger.x * s.width, (1 - e.tfinger.y) * s.height};
      if (e.type == SDL_FINGERDOWN) {
        events->pointer_down(touches_.press(e.tfinger.fingerId), p);
      } else if (e.type == SDL_FINGERMOTION) {
        // A finger without a slot is ignored, so the EventSystem gets no move or lift for a touch
        // it was never told about.
        if (auto id = touches_.find(e.tfinger.fingerId)) events->pointer_move(*id, p);
      } else if (auto id = touches_.release(e.tfinger.fingerId)) {
        events->pointer_up(*id, p);
      }
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: key(e.key); return;
    case SDL_TEXTINPUT:
      if (InputField* f = focused_field()) {
        // The finished text replaces what was being composed, so the preview goes first.
        f->set_composition("");
        f->insert_text(e.text.text);
      }
      return;
    case SDL_TEXTEDITING:
      if (InputField* f = focused_field()) f->set_composition(e.edit.text);
      return;
    default: return;
  }
}

void SdlInput::key(const SDL_KeyboardEvent& e) {
  std::optional<Key> k = key_of(e.keysym.scancode);
  if (!k) return;
  if (Keyboard* keys = engine_.module<Keyboard>()) keys->set(*k, e.type == SDL_KEYDOWN);
  InputField* field = focused_field();
  // While an input method composes, its keys belong to it.
  if (!field || e.type != SDL_KEYDOWN || !field->composition().empty()) return;
  // Key repeats arrive here too, though Keyboard::set() ignores them, so holding backspace keeps
  // deleting.
  if (*k == Key::backspace) field->backspace();
  if (*k == Key::enter) field->submit();
}

void SdlInput::sync_text_entry() {
  InputField* field = focused_field();
  // The first call goes through even with no field focused: both pointers are null then, and only
  // text_synced_ tells that SDL hasn't been told yet.
  if (text_synced_ && field == text_target_) return;
  text_synced_ = true;
  text_target_ = field;
  field ? SDL_StartTextInput() : SDL_StopTextInput();
}

void SdlInput::release_everything() {
  if (Keyboard* keys = engine_.module<Keyboard>()) keys->release_all();
  if (EventSystem* events = engine_.module<EventSystem>()) events->cancel_all();
  // A finger still on the glass loses its slot, so its later moves and lift are ignored until it
  // presses again.
  touches_.clear();
  mouse_down_ = false;
}

}  // namespace platform
