/*
 * Keeps a held flag per key plus pressed and released edges that last until render_phase() clears
 * them. Edges arise only when the held state really changes, so repeated downs add nothing. Key
 * names are matched against a fixed table after upper-casing.
 */
#include "platform/input/keyboard.hpp"

#include <cctype>
#include <string>

#include "platform/core/engine.hpp"

namespace platform {

std::optional<Key> key_from_name(std::string_view name) {
  std::string upper;
  for (char c : name) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  static constexpr std::pair<std::string_view, Key> kNames[] = {
      {"SPACE", Key::space}, {"ESCAPE", Key::escape}, {"ENTER", Key::enter},
      {"RETURN", Key::enter}, {"BACKSPACE", Key::backspace}, {"TAB", Key::tab},
      {"LEFT", Key::left}, {"RIGHT", Key::right}, {"UP", Key::up}, {"DOWN", Key::down},
  };
  for (auto& [text, key] : kNames)
    if (upper == text) return key;
  return std::nullopt;
}

void Keyboard::set(Key key, bool down) {
  KeyState& k = keys_[static_cast<size_t>(key)];
  if (down == k.held) return;  // key repeat
  k.held = down;
  (down ? k.pressed : k.released) = true;
}

void Keyboard::release_all() {
  // Going through set() gives each held key its release edge and leaves keys that are already up
  // without one.
  for (size_t i = 0; i < keys_.size(); ++i) set(static_cast<Key>(i), false);
}

void Keyboard::render_phase() {
  for (KeyState& k : keys_) k.pressed = k.released = false;
}

Keyboard* keyboard() {
  Engine* e = Engine::current();
  return e ? e->module<Keyboard>() : nullptr;
}

}  // namespace platform
