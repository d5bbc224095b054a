#pragma once
// On the locked game buttons ("button6", "button8", "button9"): holds the
// reward offer window the main menu opens, and hides the lock icon of a game
// already unlocked.

#include "platform/core/component.hpp"

namespace ads {

class unlock : public platform::Component {
  COMPONENT_CLASS(unlock)
 public:
  platform::Object* rewordwindow = nullptr;

  void start() override;
};

}  // namespace ads
