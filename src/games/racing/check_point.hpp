#pragma once
// A checkpoint trigger of the course: a kart passing it adds its key to the
// kart's progress when it is the next key due.

#include "platform/core/component.hpp"

namespace games::racing {

class couse1;

class checkPoint : public platform::Component {
  COMPONENT_CLASS(checkPoint)
 public:
  char16_t goalKey = 0;
  couse1* script = nullptr;  // the parent's, taken before the first frame

  void start() override;
  void on_trigger_enter(platform::Collider& other) override;
};

}  // namespace games::racing
