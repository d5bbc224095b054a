#pragma once
// Key state, free of SDL so the headless runner can drive it ("key SPACE down").
// The window's event layer feeds it; components read it during the frame.

#include <array>
#include <optional>
#include <string_view>

#include "platform/core/engine_module.hpp"

namespace platform {

enum class Key { space, escape, enter, backspace, tab, left, right, up, down, count };

// "SPACE", "ESCAPE", "ENTER" (or "RETURN"), "BACKSPACE", "TAB", "LEFT", "RIGHT", "UP", "DOWN";
// any letter case.
std::optional<Key> key_from_name(std::string_view name);

class Keyboard : public EngineModule {
 public:
  // A press and a release before the same frame count as pressed and released in it.
  void set(Key key, bool down);
  bool held(Key key) const { return state(key).held; }
  bool pressed_this_frame(Key key) const { return state(key).pressed; }
  bool released_this_frame(Key key) const { return state(key).released; }
  // Releases every key (the window lost focus: no key stays stuck down).
  void release_all();

  // The frame's edges end after drawing.
  void render_phase() override;

 private:
  struct KeyState {
    bool held = false, pressed = false, released = false;
  };
  const KeyState& state(Key key) const { return keys_[static_cast<size_t>(key)]; }
  std::array<KeyState, static_cast<size_t>(Key::count)> keys_{};
};

// The engine's keyboard; null when none is installed.
Keyboard* keyboard();

}  // namespace platform
