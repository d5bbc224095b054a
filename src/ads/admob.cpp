#include "ads/admob.hpp"

#include <algorithm>

#include "ads/ad_keys.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/state_registry.hpp"
#include "platform/services/ad_network_first.hpp"
#include "platform/services/ad_network_install.hpp"
#include "platform/services/network.hpp"

namespace ads {

using namespace platform;

namespace {
constexpr const char* kInterstitial = "Interstitial Ad";
constexpr const char* kRewarded = "Rewarded Ad";
}  // namespace

ADMOB* ADMOB::find() {
  Object* holder = engine().scene().find_with_tag("ADMOB");
  return holder ? holder->get_component<ADMOB>() : nullptr;
}

ADMOB::~ADMOB() {
  // The survivor is gone (the engine closes): a later wrapper may take its place.
  if (claimed_) copies = 0;
}

void ADMOB::awake() {
  if (copies) {
    scene().destroy(object());
    return;
  }
  install_ad_networks(engine());
  object().dont_destroy_on_load();
  copies = 1;
  claimed_ = true;
}

void ADMOB::start() {
  // A copy that destroyed itself still gets its start before it goes.
  if (claimed_) start_routine("ADLORD", ADLORD());
}

Routine ADMOB::ADLORD() {
  // Offline at start: the ad objects are looked up once the device is online.
  if (!online()) co_await wait_until(online);
  look_up_ads();
  first_ad_network().initialize(nullptr);
  for (int i = 0; i < 5; ++i) co_await wait_seconds(waitTime);
}

void ADMOB::InterstitialStart() {
  PlayingInterstitialVideo = true;
  // Nothing to show (not loaded, not looked up yet): the launch must not wait on the flag.
  if (!show_or_load(interstitialAd)) PlayingInterstitialVideo = false;
}

void ADMOB::RewardStart() {
  if (!online()) return;
  bool shown = show_or_load(rewardAd);
  AdMobPlay = false;
  PlayingVideo = shown;
}

bool ADMOB::show_or_load(FirstNetworkAd* ad) {
  if (!ad) return false;
  if (ad->show_if_loaded()) return true;
  // A loaded ad can lapse without an event; without a new load it would never show again.
  ad->load();
  return false;
}

void ADMOB::ReLoadADS() {
  look_up_ads();
  first_ad_network().initialize(nullptr);
  if (interstitialAd) interstitialAd->load();
  if (rewardAd) rewardAd->load();
}

void ADMOB::InterstitialLoadAd() {
  AdErr1 = false;
  interstitial_retry_ = kFirstRetry;
}

void ADMOB::InterstitialLoadAdERR(const std::string&) {
  PlayingInterstitialVideo = false;
  AdErr1 = true;
  stop_routine("Admobreloard1");
  start_routine("Admobreloard1", reload_after_failure(interstitialAd, kInterstitial, AdErr1, interstitial_retry_));
}

void ADMOB::InterstitialEnd() {
  PlayingInterstitialVideo = false;
  start_routine("ADLORD_interstitialAd", reload_after_close(interstitialAd, kInterstitial));
}

void ADMOB::Onload() {
  AdErr2 = false;
  reward_retry_ = kFirstRetry;
}

void ADMOB::loadfaild(const std::string&) {
  PlayingVideo = false;
  AdErr2 = true;
  stop_routine("Admobreloard2");
  start_routine("Admobreloard2", reload_after_failure(rewardAd, kRewarded, AdErr2, reward_retry_));
}

void ADMOB::Rewardfinish() {
  PlayingVideo = false;
  grant_unlock("unlock2");
}

void ADMOB::RewardClosed() {
  PlayingVideo = false;
  start_routine("ADLORD_rewardAd", reload_after_close(rewardAd, kRewarded));
}

Routine ADMOB::reload_after_close(FirstNetworkAd*& ad, const char* name) {
  if (ad) ad->discard();
  ad = first_ad_network().find_ad(name);
  if (ad) ad->load();
  co_await wait_seconds(waitTime);
}

Routine ADMOB::reload_after_failure(FirstNetworkAd*& ad, const char* name, const bool& failed, double& retry_delay) {
  if (ad) ad->discard();
  ad = first_ad_network().find_ad(name);
  double delay = retry_delay;
  retry_delay = std::min(retry_delay * 2, kLongestRetry);
  co_await wait_real_seconds(delay);
  // A load asked for meanwhile (ReLoadADS) may have succeeded.
  if (failed && ad) ad->load();
  co_await wait_frames(1);
}

void ADMOB::look_up_ads() {
  rewardAd = first_ad_network().find_ad(kRewarded);
  interstitialAd = first_ad_network().find_ad(kInterstitial);
}

bool ADMOB::online() { return network().reachable(); }

REGISTER_STATE("ADMOB.PlayingInterstitialVideo", ADMOB::find() && ADMOB::find()->PlayingInterstitialVideo);
REGISTER_STATE("ADMOB.PlayingVideo", ADMOB::find() && ADMOB::find()->PlayingVideo);

}  // namespace ads
