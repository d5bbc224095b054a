#pragma once
// On the language window: when it opens, takes the stored language and puts the marker on it.

#include "platform/core/component.hpp"

namespace shell {

class OnEnableLang : public platform::Component {
  COMPONENT_CLASS(OnEnableLang)
 public:
  platform::Object* A = nullptr;  // the marker

  void on_enable() override;
};

}  // namespace shell
