/*
 * Edits a line of text and mirrors it into a label and a placeholder. Typing, backspace and
 * set_text meet in change_text, which stores the new text, redraws and then reports it. Focus is
 * held both here and in the event system, so activate and drop_focus update the two together.
 */
#include "platform/ui/input_field.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/utf8.hpp"

namespace platform {

void InputField::set_text(std::string_view text) {
  std::string_view kept = character_limit > 0 ? utf8_prefix(text, static_cast<size_t>(character_limit)) : text;
  change_text(std::string(kept));
}

void InputField::change_text(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  refresh_display();
  if (on_value_changed) on_value_changed(text_);
}

void InputField::activate() {
  if (focused_ || !interactable || !is_active_and_enabled()) return;
  focused_ = true;
  if (EventSystem* events = EventSystem::current()) events->set_focus(this);
  refresh_display();
}

void InputField::deactivate() {
  if (!focused_) return;
  // Focus goes first, so the callback sees the field unfocused and may activate it again.
  drop_focus();
  if (on_end_edit) on_end_edit(text_);
}

void InputField::drop_focus() {
  if (!focused_) return;
  focused_ = false;
  composition_.clear();
  // Another field may hold the focus by now; clearing it then would take it from that field.
  if (EventSystem* events = EventSystem::current(); events && events->focused_field() == this) events->set_focus(nullptr);
  refresh_display();
}

void InputField::insert_text(std::string_view utf8) {
  if (!focused_) return;
  composition_.clear();
  std::string next = text_;
  if (character_limit > 0) {
    // Text already over the limit leaves room 0 instead of wrapping below zero; with limit 5 and
    // "abc" the room is 2.
    size_t room = static_cast<size_t>(character_limit) - std::min(utf8_length(next), static_cast<size_t>(character_limit));
    next += utf8_prefix(utf8, room);
  } else {
    next += utf8;
  }
  change_text(std::move(next));
  // change_text returns early on unchanged text, as with a full field, so the cleared composition
  // needs its own redraw.
  refresh_display();
}

void InputField::backspace() {
  if (!focused_) return;
  change_text(std::string(utf8_drop_last(text_)));
}

void InputField::set_composition(std::string utf8) {
  if (!focused_) return;
  composition_ = std::move(utf8);
  refresh_display();
}

void InputField::refresh_display() {
  if (text_component) text_component->text = text_ + composition_;
  if (placeholder) placeholder->set_enabled(text_.empty() && composition_.empty());
}

void InputField::on_pointer_click(const PointerEvent&) { activate(); }

// Leaving the screen ends editing without reporting it: the scene may be going away.
void InputField::on_disable() { drop_focus(); }
void InputField::on_destroy() { drop_focus(); }

}  // namespace platform
