#pragma once
// On the stop-ads button's label "Text (1)": counts the ad pause down once
// per real second while the menu is shown, with the button blind meanwhile,
// and opens the stop-ads window.

#include <array>

#include "platform/core/component.hpp"

namespace platform {
class Text;
}

namespace ads {

class adsCount : public platform::Component {
  COMPONENT_CLASS(adsCount)
 public:
  platform::Object* AdsWindow = nullptr;
  // 0 the window's title, 1 its body, 2 the countdown, 3 the button's caption, 4 its "▶".
  std::array<platform::Text*, 5> Adstext{};

  void OpenAdsWindow();
  void start() override;

 private:
  platform::Routine AdsStopCount();
  void count_step();
};

}  // namespace ads
