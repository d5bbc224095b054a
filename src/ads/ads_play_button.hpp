#pragma once
// The stop-ads window's play button: hides the window, asks the second
// network for the stop-ads video and makes the menu buttons live again.

#include "platform/core/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace ads {

class AdsQuitButton;

class AdsPlayButton : public platform::Component, public platform::PointerDownHandler {
  COMPONENT_CLASS(AdsPlayButton)
 public:
  AdsQuitButton* scrpt = nullptr;

  void on_pointer_down(const platform::PointerEvent& event) override;
};

}  // namespace ads
