#pragma once
// A status loop on the human figure that does nothing in any status; nothing writes STATUS.

#include <cstdint>

#include "platform/core/component.hpp"

namespace games::figures {

class BATMAN : public platform::Component {
  COMPONENT_CLASS(BATMAN)
 public:
  uint8_t STATUS = 0;

  void start() override;
  platform::Routine UPD();
};

}  // namespace games::figures
