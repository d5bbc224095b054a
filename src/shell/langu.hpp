#pragma once
// Localizes the title and body of the review prompt (on "rebyu") or of the
// reward offer window (anywhere else) when enabled.

#include "platform/core/component.hpp"

namespace platform {
class Text;
}

namespace shell {

class Langu : public platform::Component {
  COMPONENT_CLASS(Langu)
 public:
  platform::Text* Txt = nullptr;   // title
  platform::Text* Txt1 = nullptr;  // body

  void on_enable() override;
};

}  // namespace shell
