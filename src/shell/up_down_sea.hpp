#pragma once
// A decoration that bobs up and down for ever.

#include "platform/core/component.hpp"

namespace shell {

class UpDownSea : public platform::Component {
  COMPONENT_CLASS(UpDownSea)
 public:
  void start() override;

 private:
  platform::Routine UpDown();
  platform::Routine rise(float step);
};

}  // namespace shell
