#pragma once
// Slides other parts of a menu in before its first frame.

#include <vector>

#include "platform/core/component.hpp"

namespace shell {

class animOnEnableSon : public platform::Component {
  COMPONENT_CLASS(animOnEnableSon)
 public:
  std::vector<platform::Object*> OBJ;

  void start() override;
};

}  // namespace shell
