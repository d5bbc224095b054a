#pragma once
// A jump-golf practice skip button: its label blinks "SKIP", "SKIP.",
// "SKIP.." until the match starts; a press sets practiceSkip, which the
// controller reads, and puts the label out.

#include "platform/core/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace platform {
class Text;
}

namespace games::golf {

class skipButton : public platform::Component, public platform::PointerDownHandler {
  COMPONENT_CLASS(skipButton)
 public:
  bool practiceSkip = false;

  void start() override;
  void on_pointer_down(const platform::PointerEvent& event) override;

  platform::Routine Upd();

 private:
  platform::Text* label_ = nullptr;
};

}  // namespace games::golf
