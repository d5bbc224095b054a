#pragma once
// On-screen diagnostics: `debugText` shows the screen width, `debugTxt` the
// width and height, on their labels before their first frame.

#include "platform/core/component.hpp"

namespace shell {

class debugText : public platform::Component {
  COMPONENT_CLASS(debugText)
 public:
  void start() override;
};

class debugTxt : public platform::Component {
  COMPONENT_CLASS(debugTxt)
 public:
  void start() override;
};

}  // namespace shell
