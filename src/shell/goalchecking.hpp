#pragma once
// Placed in scenes as a marker; it does nothing.

#include "platform/core/component.hpp"

namespace shell {

class goalchecking : public platform::Component {
  COMPONENT_CLASS(goalchecking)
};

}  // namespace shell
