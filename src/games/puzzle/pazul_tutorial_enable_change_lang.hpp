#pragma once
// The puzzle's short rule text in the stored language.

#include "platform/core/component.hpp"

namespace games::puzzle {

class pazulTutorialEnableChangeLang : public platform::Component {
  COMPONENT_CLASS(pazulTutorialEnableChangeLang)
 public:
  // Sets the label on this object by "Lang_ini"; other codes, Chinese
  // among them, keep the scene's text.
  void on_enable() override;
};

}  // namespace games::puzzle
