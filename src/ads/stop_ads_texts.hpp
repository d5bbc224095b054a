#pragma once
// The stop-ads window's texts in the five languages.

#include <optional>
#include <string_view>

namespace ads {

struct StopAdsText {
  std::string_view title;
  std::string_view body;
};

// By language code; empty for codes without texts (the window keeps its own).
// older_counter: "rewardedWachTime" is in force, so the cap is 3 videos, not 10.
std::optional<StopAdsText> stop_ads_text(int language, bool older_counter);
// "Ads have been removed" in the window's language; empty for codes without texts.
std::optional<std::string_view> ads_removed_text(int language);
// The stop-ads button's caption while no pause runs.
std::string_view stop_ads_caption(int language);

}  // namespace ads
