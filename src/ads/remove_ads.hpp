#pragma once
// On the stop-ads window: once the watch cap is reached, says that ads have
// been removed and hides the play button.

#include "platform/core/component.hpp"

namespace platform {
class Text;
}

namespace ads {

class removeAds : public platform::Component {
  COMPONENT_CLASS(removeAds)
 public:
  platform::Text* Txt = nullptr;   // title
  platform::Text* Txt1 = nullptr;  // body
  platform::Object* Play = nullptr;

  void on_enable() override;
};

}  // namespace ads
