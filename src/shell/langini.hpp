#pragma once
// A language button of the language window ("0" to "6"): names the language,
// moves the marker, stores the code and relabels the menu.

#include "platform/core/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace platform {
class Text;
}

namespace shell {

class Langini : public platform::Component, public platform::PointerDownHandler {
  COMPONENT_CLASS(Langini)
 public:
  // The language in use; 0 until the menu's start-up step or the window reads the stored one.
  inline static int Lang = 0;

  platform::Object* A = nullptr;    // the marker
  platform::Text* txt = nullptr;    // names the chosen language

  void on_pointer_down(const platform::PointerEvent& event) override;
};

}  // namespace shell
