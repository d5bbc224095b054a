#pragma once
// The wrapper of the second ad network, on the persistent object tagged "ADS":
// the interstitial from the seventh launch of a cycle on ("Android_Interstitial2"),
// the stop-ads video ("rewardedVideo") and the video that unlocks basket tennis
// or one-shot golf ("rVideo"). It grants the rewards when a video finishes.

#include <set>
#include <string>

#include "platform/core/component.hpp"
#include "platform/services/ad_network_second.hpp"

namespace ads {

class adsVIDEO : public platform::Component, public platform::SecondAdListener {
  COMPONENT_CLASS(adsVIDEO)
 public:
  // A video of this network has started and not yet finished.
  bool videoStart = false;
  // The locked game button whose "rVideo" reward is pending; empty otherwise.
  std::string btName;

  // The first copy exists; later copies destroy themselves.
  inline static bool iniAds = false;
  // Each of the three placements has reported ready; read by the splash.
  inline static bool ADSReady = false;

  // The wrapper on the object tagged "ADS", or null.
  static adsVIDEO* find();

  ~adsVIDEO() override;
  void awake() override;
  void start() override;

  void ReloadADS();
  // Shows the placement if the network's default placement is ready, else re-initialises.
  void showADS(const std::string& placement);
  // Shows the placement without asking.
  void showADS2(const std::string& placement);

  void on_ad_ready(const std::string& placement) override;
  void on_ad_error(const std::string& message) override;
  void on_ad_start(const std::string& placement) override;
  void on_ad_finish(const std::string& placement, platform::AdOutcome result) override;

 private:
  void initialize();

  platform::SecondAdNetwork* network_ = nullptr;
  std::set<std::string> reported_ready_;
  bool claimed_ = false;
  bool listening_ = false;
};

}  // namespace ads
