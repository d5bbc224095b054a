/*
 * Builds the ad layer's objects and wires their components together by pointers and callbacks. The
 * wrappers are found later by tag, while the windows start inactive and are handed to the buttons
 * that open them. The reward window therefore has to exist before add_lock is called, and the menu
 * buttons before either window is built. Taps, rewards and countdowns are handled by the attached
 * components, not here.
 */
#include "ads/ads_scene.hpp"

#include <string>

#include "ads/ad_keys.hpp"
#include "ads/admob.hpp"
#include "ads/ads_count.hpp"
#include "ads/ads_play_button.hpp"
#include "ads/ads_quit_button.hpp"
#include "ads/ads_video.hpp"
#include "ads/remove_ads.hpp"
#include "ads/reword_ads.hpp"
#include "ads/reword_ads_quit.hpp"
#include "ads/unlock.hpp"
#include "platform/core/scene.hpp"
#include "platform/services/ad_network_first.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/art.hpp"
#include "shell/langu.hpp"
#include "shell/ui_kit.hpp"

namespace ads {

using namespace platform;

namespace {

constexpr Color kPanel{0.97f, 0.97f, 0.95f, 1};
constexpr Color kPlay{0.2f, 0.62f, 0.32f, 1};
constexpr Color kClose{0.75f, 0.2f, 0.2f, 1};
constexpr Color kInk{0.15f, 0.15f, 0.15f, 1};

// Each callback holds a reference to the wrapper, so the wrapper must live as long as the ad
// object; both sit under the same holder. Only the rewarded format gets on_reward_earned, which is
// separate from on_closed because a video can be closed without a reward.
void add_ad_object(Object& holder, const char* name, AdFormat format, ADMOB& admob) {
  auto& ad = holder.create_child(name).add_component<FirstNetworkAd>();
  ad.format = format;
  if (format == AdFormat::interstitial) {
    ad.on_loaded = [&admob] { admob.InterstitialLoadAd(); };
    ad.on_failed_to_load = [&admob](const std::string& m) { admob.InterstitialLoadAdERR(m); };
    ad.on_closed = [&admob] { admob.InterstitialEnd(); };
  } else {
    ad.on_loaded = [&admob] { admob.Onload(); };
    ad.on_failed_to_load = [&admob](const std::string& m) { admob.loadfaild(m); };
    ad.on_reward_earned = [&admob] { admob.Rewardfinish(); };
    ad.on_closed = [&admob] { admob.RewardClosed(); };
  }
}

// An existing label is returned as it stands, so text, position, size and font apply only to a new
// one. A child of that name without a Text component does not count, and a new label is added
// beside it.
Text& child_label(Object& parent, const char* name, std::string text, Vec2 at, Vec2 size, int font_size) {
  if (Object* existing = parent.find_child(name))
    if (auto* label = existing->get_component<Text>()) return *label;
  return shell::ui_label(parent, name, std::move(text), at, size, {font_size, kInk});
}

// A window panel with a title, a body and two buttons named "Play" and "Close".
struct Window {
  Object* root;
  Text* title;
  Text* body;
  Object* play;
  Object* close;
};

Window add_window(Object& canvas, const char* name, std::string title, std::string body) {
  Image& panel = shell::ui_image(canvas, name, {0, 0}, {940, 1240}, Color::white(), shell::art::rounded_panel(kPanel));
  Object& root = panel.object();
  // Two lines of 56 px (a line is 82 px high); more lines shrink.
  Text& title_label = shell::ui_label(root, "Title", std::move(title), {0, 470}, {860, 180}, {56, kInk});
  shell::shrink_to_fit(title_label, 36);
  Text& body_label = shell::ui_label(root, "Body", std::move(body), {0, 60}, {860, 620}, {38, kInk});
  body_label.alignment = TextAnchor::upper_center;
  Image& play = shell::ui_image(root, "Play", {0, -420}, {420, 180}, kPlay, shell::art::rounded_panel(kPlay));
  shell::ui_label(play.object(), "Text", "▶", {0, 0}, {420, 180}, {90});
  Image& close = shell::ui_image(root, "Close", {390, 540}, {110, 110}, kClose, shell::art::close_icon());
  shell::add_slide(root, UiPreset::scale, false);
  // Hidden only after its children and slide are in place; whoever opens the window activates this
  // root.
  root.set_active(false);
  return {&root, &title_label, &body_label, &play.object(), &close.object()};
}

}  // namespace

void place_ad_wrappers(Scene& scene) {
  Object& first = scene.create("ADMOB");
  // ADMOB::find looks for this tag, not for the object's name; the same holds for adsVIDEO::find
  // and "ADS" below.
  first.set_tag("ADMOB");
  ADMOB& admob = first.add_component<ADMOB>();
  add_ad_object(first, "Interstitial Ad", AdFormat::interstitial, admob);
  add_ad_object(first, "Rewarded Ad", AdFormat::rewarded, admob);

  Object& second = scene.create("ADS");
  second.set_tag("ADS");
  second.add_component<adsVIDEO>();
}

Object& add_connect_indicator(Object& canvas) {
  Image& image = shell::ui_image(canvas, "Connect", {0, -700}, {640, 140}, Color{0, 0, 0, 0.8f},
                                shell::art::rounded_panel(Color::white(), 0.2f));
  image.object().set_tag("Connect");
  // The image and its label are switched off as components while the object itself stays active,
  // so showing the indicator means enabling both.
  image.set_enabled(false);
  shell::ui_label(image.object(), "Text", "Connecting", {0, 0}, {640, 120}, {48}).set_enabled(false);
  return image.object();
}

Object& add_stop_ads_window(Object& canvas, Object& stop_ads, const std::vector<Object*>& menu_buttons) {
  // The body starts empty; its label is passed to removeAds below together with the title and the
  // play button.
  Window window = add_window(canvas, "AdsWindow", "Advertising pause", "");
  auto& remove = window.root->add_component<removeAds>();
  remove.Txt = window.title;
  remove.Txt1 = window.body;
  remove.Play = window.play;
  auto& quit = window.close->add_component<AdsQuitButton>();
  quit.A = menu_buttons;
  // The play button keeps a pointer to the close button's component, which holds the list of menu
  // buttons, so that component is created first.
  window.play->add_component<AdsPlayButton>().scrpt = &quit;

  Text& caption = child_label(stop_ads, "Text", "Stop Ads", {40, 0}, {300, 100}, 40);
  Text& countdown = child_label(stop_ads, "Text (1)", "", {0, 0}, {300, 100}, 48);
  Text& icon = child_label(stop_ads, "▶", "▶", {-110, 0}, {80, 100}, 48);
  auto& count = countdown.object().add_component<adsCount>();
  count.AdsWindow = window.root;
  // The order is fixed by the indices adsCount uses: 0 title, 1 body, 2 countdown, 3 caption, 4
  // icon.
  count.Adstext = {window.title, window.body, &countdown, &caption, &icon};
  return *window.root;
}

Object& add_reward_window(Object& canvas, const std::array<Object*, 3>& blinded) {
  Window window = add_window(canvas, "rewordWindow", "Watch the video ad,\nActivate the game",
                             "You can add this game \nby pressing the play button and watching the video ad.");
  auto& texts = window.root->add_component<shell::Langu>();
  texts.Txt = window.title;
  texts.Txt1 = window.body;
  window.play->add_component<rewordADS>();
  auto& quit = window.close->add_component<rewordADSQuit>();
  quit.A = blinded[0];
  quit.B = blinded[1];
  quit.C = blinded[2];
  return *window.root;
}

void add_lock(Object& button, Object& reward_window) {
  // An icon already on the button is left untouched, tag included, so it must carry the right key
  // for grant_unlock to find and hide it.
  if (!button.find_child("unlock")) {
    Image& icon = shell::ui_image(button, "unlock", {90, 90}, {90, 90}, Color::white(), shell::art::lock_icon());
    // The icon lies over the button, so it must not catch the taps meant for it.
    icon.raycast_target = false;
    // For "button8" the tag becomes "unlock2", the key ADMOB::Rewardfinish grants.
    icon.object().set_tag(std::string(unlock_key_of(button.name())));
  }
  // Added on every call, even when the icon was already there, so call this once for each button.
  button.add_component<unlock>().rewordwindow = &reward_window;
}

}  // namespace ads
