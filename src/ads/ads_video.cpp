#include "ads/ads_video.hpp"

#include "ads/ad_keys.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/state_registry.hpp"
#include "platform/services/ad_network_install.hpp"
#include "platform/services/network.hpp"
#include "platform/services/preferences.hpp"
#include "shell/ad_pause.hpp"
#include "shell/main_menu.hpp"

namespace ads {

using namespace platform;

namespace {
const std::set<std::string> kPlacements = {"rewardedVideo", "rVideo", "Android_Interstitial2"};
}  // namespace

adsVIDEO* adsVIDEO::find() {
  Object* holder = engine().scene().find_with_tag("ADS");
  return holder ? holder->get_component<adsVIDEO>() : nullptr;
}

adsVIDEO::~adsVIDEO() {
  if (network_ && listening_) network_->remove_listener(*this);
  // The survivor is gone (the engine closes): a later wrapper starts afresh.
  if (claimed_) iniAds = ADSReady = false;
}

void adsVIDEO::awake() {
  if (iniAds) {
    scene().destroy(object());
    return;
  }
  object().dont_destroy_on_load();
  iniAds = true;
  claimed_ = true;
  install_ad_networks(engine());
  network_ = &second_ad_network();
}

void adsVIDEO::start() {
  // A copy that destroyed itself still gets its start before it goes.
  if (claimed_ && network().reachable()) initialize();
}

void adsVIDEO::ReloadADS() { initialize(); }

void adsVIDEO::initialize() {
  network_->initialize(network_->settings().game_id, false);
  if (!listening_) network_->add_listener(*this);
  listening_ = true;
}

void adsVIDEO::showADS(const std::string& placement) {
  if (network_->is_ready()) network_->show(placement);
  else ReloadADS();
}

void adsVIDEO::showADS2(const std::string& placement) { network_->show(placement); }

void adsVIDEO::on_ad_ready(const std::string& placement) {
  if (kPlacements.count(placement)) reported_ready_.insert(placement);
  if (reported_ready_ == kPlacements) ADSReady = true;
}

void adsVIDEO::on_ad_error(const std::string&) { ReloadADS(); }

void adsVIDEO::on_ad_start(const std::string&) { videoStart = true; }

void adsVIDEO::on_ad_finish(const std::string& placement, AdOutcome result) {
  bool finished = result == AdOutcome::finished;
  if (placement == "rewardedVideo") {
    if (finished) {
      prefs().set_int("ADSSTOPTIME", shell::kAdPauseSeconds);
      shell::main_menu::ADSSTOPTIME = shell::kAdPauseSeconds;
      count_watch();
      set_launch_count(0);
      prefs().save();
    }
  } else if (placement == "rVideo") {
    if (finished) {
      // "button8" is unlocked by the first network's video.
      if (btName == "button6" || btName == "button9") {
        grant_unlock(std::string(unlock_key_of(btName)));
      } else {
        set_launch_count(0);
        prefs().save();
      }
      btName.clear();
    }
  } else if (placement == "Android_Interstitial2") {
    // A skipped interstitial counts as shown; a failed one is tried again at the next launch.
    set_launch_count(result == AdOutcome::failed ? 7 : 0);
    prefs().save();
    if (result == AdOutcome::failed) ReloadADS();
  } else if (finished) {
    prefs().save();
  }
  // A show refused while another video plays reports a failed finish; that video still plays.
  videoStart = network_ && network_->showing();
}

REGISTER_STATE("adsVIDEO.ADSReady", adsVIDEO::ADSReady);
REGISTER_STATE("adsVIDEO.videoStart", adsVIDEO::find() && adsVIDEO::find()->videoStart);

}  // namespace ads
