#pragma once
// On the tutorial ball: switches the tutorial's cameras.

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace games::baseball {

class tutorlalBall : public platform::Component {
  COMPONENT_CLASS(tutorlalBall)
 public:
  std::vector<platform::Object*> cameraO;

  void cameraEnable(int A, bool B) {
    if (A >= 0 && A < static_cast<int>(cameraO.size()) && cameraO[A]) cameraO[A]->set_active(B);
  }
};

}  // namespace games::baseball
