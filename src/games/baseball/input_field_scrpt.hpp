#pragma once
// The name entry after a broken record: takes the typed name, or ends
// without one (the records then keep "名無し").

#include <string>

#include "platform/core/component.hpp"

namespace platform {
class InputField;
class Text;
}  // namespace platform

namespace games::baseball {

class inputFieldScrpt : public platform::Component {
  COMPONENT_CLASS(inputFieldScrpt)
 public:
  // Set in the scene: the objects carrying the field and the label.
  platform::Object* inputFieldObject = nullptr;
  platform::Object* textObject = nullptr;

  platform::InputField* inputField = nullptr;
  platform::Text* text = nullptr;
  bool inputEnd = false;
  std::string textName;

  void start() override;
  void InputText();
  void nanashi() { inputEnd = true; }
  const std::string& GetText() const { return textName; }
};

}  // namespace games::baseball
