#pragma once
// The stop-ads window's close button: the menu buttons take taps again, then the window hides.

#include <vector>

#include "platform/core/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace ads {

class AdsQuitButton : public platform::Component, public platform::PointerDownHandler {
  COMPONENT_CLASS(AdsQuitButton)
 public:
  // "button1" to "button9" and "stopAds", made blind when the window opened.
  std::vector<platform::Object*> A;

  void raycastOn();
  void on_pointer_down(const platform::PointerEvent& event) override;
};

}  // namespace ads
