#pragma once
// The wrapper of the first ad network, on the persistent object tagged
// "ADMOB": the interstitial of the third launch of a cycle and the rewarded
// video that unlocks jump golf. Its two Playing flags tell the launch policy
// whether it must wait; they never stay set while nothing is on screen.

#include <string>

#include "platform/core/component.hpp"

namespace platform {
class FirstNetworkAd;
}

namespace ads {

class ADMOB : public platform::Component {
  COMPONENT_CLASS(ADMOB)
 public:
  platform::FirstNetworkAd* interstitialAd = nullptr;  // "Interstitial Ad"
  platform::FirstNetworkAd* rewardAd = nullptr;        // "Rewarded Ad"
  bool PlayingInterstitialVideo = false;
  bool PlayingVideo = false;
  // The reward window was opened for "button8": its play button uses this network.
  bool AdMobPlay = false;
  bool AdErr1 = false;  // the last interstitial load failed
  bool AdErr2 = false;  // the last rewarded load failed
  // Game seconds of the wrapper's short waits.
  double waitTime = 0.2;

  // 1 once the first copy exists; later copies destroy themselves.
  inline static int copies = 0;

  // The wrapper on the object tagged "ADMOB", or null.
  static ADMOB* find();

  ~ADMOB() override;
  void awake() override;
  void start() override;

  void InterstitialStart();
  void RewardStart();
  void ReLoadADS();

  // Bound to the ad objects' events by the scene.
  void InterstitialLoadAd();
  void InterstitialLoadAdERR(const std::string& message);
  void InterstitialEnd();
  void Onload();
  void loadfaild(const std::string& message);
  void Rewardfinish();
  // A rewarded video closed, watched or not.
  void RewardClosed();

 private:
  platform::Routine ADLORD();
  // After an ad closed: a fresh load of it.
  platform::Routine reload_after_close(platform::FirstNetworkAd*& ad, const char* name);
  // After a failed load: another one, after a wait that doubles up to a minute.
  platform::Routine reload_after_failure(platform::FirstNetworkAd*& ad, const char* name, const bool& failed,
                                         double& retry_delay);
  // Shows a loaded ad; otherwise asks for a load (one in flight is joined) and returns false.
  static bool show_or_load(platform::FirstNetworkAd* ad);
  void look_up_ads();
  static bool online();

  bool claimed_ = false;
  double interstitial_retry_ = kFirstRetry;
  double reward_retry_ = kFirstRetry;
  static constexpr double kFirstRetry = 1;
  static constexpr double kLongestRetry = 60;
};

}  // namespace ads
