#pragma once
// Scene-building helpers that place the ad layer's objects in the main menu.

#include <array>
#include <vector>

namespace platform {
class Object;
class Scene;
}  // namespace platform

namespace ads {

// The two wrappers on objects that survive scene loads: "ADMOB" (tag "ADMOB")
// with its ad objects "Interstitial Ad" and "Rewarded Ad" bound to it, and
// "ADS" (tag "ADS"). Every entry of the menu may call it: later copies go.
void place_ad_wrappers(platform::Scene& scene);

// The launch policy's "Connecting" indicator: an image tagged "Connect" with the
// label "Text", both switched off until a launch waits for the network.
platform::Object& add_connect_indicator(platform::Object& canvas);

// The stop-ads window "AdsWindow" under the canvas (hidden), with "Title",
// "Body", "Play" and "Close"; and on the stop-ads button the labels "Text"
// (caption), "Text (1)" (countdown, with adsCount) and "▶", kept when present.
// menu_buttons: "button1" to "button9" and "stopAds", which the close and play buttons make live.
platform::Object& add_stop_ads_window(platform::Object& canvas, platform::Object& stop_ads,
                                      const std::vector<platform::Object*>& menu_buttons);

// The reward offer window "rewordWindow" under the canvas (hidden), with
// "Title", "Body" (localized by Langu when shown), "Play" and "Close"; the
// three elements are blind while it is open.
platform::Object& add_reward_window(platform::Object& canvas, const std::array<platform::Object*, 3>& blinded);

// On a locked game button ("button6", "button8", "button9"): the lock icon
// "unlock" tagged with its key ("unlock1" to "unlock3", kept when the button
// has one already), and the unlock component.
void add_lock(platform::Object& button, platform::Object& reward_window);

}  // namespace ads
