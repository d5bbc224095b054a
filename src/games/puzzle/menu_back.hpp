#pragma once
// The end-of-match wipe: 5 s after the result the backdrop grows across
// the screen, then the puzzle scene reloads for a rematch.

#include "platform/core/component.hpp"

namespace platform {
class Object;
}

namespace games::puzzle {

class menuBack : public platform::Component {
  COMPONENT_CLASS(menuBack)
 public:
  platform::Object* canvs = nullptr;  // carries the scene's ko_obj

  void on_enable() override;
  platform::Routine MmenuBack();
};

}  // namespace games::puzzle
