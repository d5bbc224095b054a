#pragma once
// The reward offer window's play button: the rewarded video of the network
// that serves the tapped game (the first for jump golf, the second's "rVideo"
// otherwise), then the window hides and the elements it blinded take taps again.

#include "platform/core/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace ads {

class ADMOB;
class adsVIDEO;

class rewordADS : public platform::Component, public platform::PointerDownHandler {
  COMPONENT_CLASS(rewordADS)
 public:
  adsVIDEO* uniAds = nullptr;
  ADMOB* adMob = nullptr;

  void start() override;
  void on_pointer_down(const platform::PointerEvent& event) override;
};

}  // namespace ads
