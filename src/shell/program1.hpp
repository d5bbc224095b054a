#pragma once
// A counting demo: raises its element one unit a frame until BANGOU reaches 200.

#include "platform/core/component.hpp"

namespace shell {

class program1 : public platform::Component {
  COMPONENT_CLASS(program1)
 public:
  int BANGOU = 0;

  void start() override;
  void update() override;
};

}  // namespace shell
