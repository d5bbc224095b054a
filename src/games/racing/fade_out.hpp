#pragma once
// The menu's background: fades out when a race starts.

#include "platform/core/component.hpp"

namespace games::racing {

class fadeOut : public platform::Component {
  COMPONENT_CLASS(fadeOut)
 public:
  void fade_Out();

  platform::Routine fdeout();
};

}  // namespace games::racing
