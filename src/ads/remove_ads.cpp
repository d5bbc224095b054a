/*
 * Acts each time the window is shown, after OpenAdsWindow has written its texts, and so overrides
 * them. A language without a removal text leaves everything as it was.
 */
#include "ads/remove_ads.hpp"

#include <string>

#include "ads/ad_keys.hpp"
#include "ads/stop_ads_texts.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/text.hpp"
#include "shell/localized.hpp"

namespace ads {

void removeAds::on_enable() {
  if (!watch_cap_reached()) return;
  auto removed = ads_removed_text(shell::stored_language());
  if (!removed) return;
  if (Txt) Txt->text.clear();
  if (Txt1) Txt1->text = std::string(*removed);
  if (Play) Play->set_active(false);
}

}  // namespace ads
