#pragma once
// A camera that trails a ball from the side.

#include "platform/core/component.hpp"

namespace shell {

class Camera5 : public platform::Component {
  COMPONENT_CLASS(Camera5)
 public:
  platform::Object* Ball = nullptr;

  void update() override;
};

}  // namespace shell
