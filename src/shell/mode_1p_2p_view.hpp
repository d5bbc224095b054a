#pragma once
// A label in a game's menu that tells one-player mode is on; in jump golf
// ("TextJumpGolf") it adds the stored best time.

#include "platform/core/component.hpp"

namespace shell {

class mode1P2PView : public platform::Component {
  COMPONENT_CLASS(mode1P2PView)
 public:
  void start() override;
};

}  // namespace shell
