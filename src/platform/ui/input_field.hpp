#pragma once
// A one-line plain-text entry. A click on it starts editing (focus); Enter
// (submit) or a press elsewhere ends it and calls on_end_edit. The input
// layer feeds the focused field through insert_text, backspace, submit and
// the IME composition. The character limit counts Unicode code points
// (0: no limit).

#include <functional>
#include <string>

#include "platform/core/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace platform {

class Text;
class Graphic;

class InputField : public Component, public PointerClickHandler {
  COMPONENT_CLASS(InputField)
 public:
  // Shows the text (and the composition while editing); usually a child.
  Text* text_component = nullptr;
  // Shown while there is no text; usually a child Text.
  Graphic* placeholder = nullptr;
  int character_limit = 0;
  bool interactable = true;
  std::function<void(const std::string&)> on_value_changed;
  std::function<void(const std::string&)> on_end_edit;

  const std::string& text() const { return text_; }
  // Cut to the limit; calls on_value_changed when the text changes.
  void set_text(std::string_view text);

  bool focused() const { return focused_; }
  void activate();
  // Ends editing: calls on_end_edit with the text. Nothing when not focused.
  void deactivate();

  // From the input layer, while focused.
  void insert_text(std::string_view utf8);
  void backspace();
  void submit() { deactivate(); }
  // Text being composed by an input method, not yet part of the text.
  void set_composition(std::string utf8);
  const std::string& composition() const { return composition_; }

  void on_pointer_click(const PointerEvent& event) override;
  void start() override { refresh_display(); }
  void on_disable() override;
  void on_destroy() override;

 private:
  void change_text(std::string text);
  void refresh_display();
  void drop_focus();

  std::string text_;
  std::string composition_;
  bool focused_ = false;
};

}  // namespace platform
