/*
 * Copies the typed name to the label and keeps it for the records, with a placeholder for an empty
 * one.
 */
#include "games/baseball/input_field_scrpt.hpp"

#include "games/baseball/rules.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/text.hpp"

namespace games::baseball {

void inputFieldScrpt::start() {
  if (inputFieldObject) inputField = inputFieldObject->get_component<platform::InputField>();
  if (textObject) text = textObject->get_component<platform::Text>();
  inputEnd = false;
}

void inputFieldScrpt::InputText() {
  std::string typed = inputField ? inputField->text() : std::string();
  if (text) text->text = typed;
  textName = typed.empty() ? std::string(kNoName) : typed;
  // Raised last, so code that waits for this flag finds textName already filled.
  inputEnd = true;
}

}  // namespace games::baseball
