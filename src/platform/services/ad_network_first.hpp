#pragma once
// The first simulated ad network: a mobile network whose ad objects are placed
// in the scene ("Interstitial Ad", "Rewarded Ad"). Each object loads, shows
// when loaded and discards its ad; its events (loaded, failed to load, opened,
// closed, reward earned) are bound in the scene and delivered in the network's
// frame phase. Offline, every load fails.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/engine_module.hpp"
#include "platform/services/ad_network_outbox.hpp"
#include "platform/services/ad_network_playback.hpp"
#include "platform/services/ad_network_settings.hpp"

namespace platform {

class FirstAdNetwork;

enum class AdFormat { interstitial, rewarded };

// An ad object placed in the scene.
class FirstNetworkAd : public Component {
  COMPONENT_CLASS(FirstNetworkAd)
 public:
  AdFormat format = AdFormat::interstitial;
  // The object's own setting: request the first load when it starts.
  bool load_on_start = true;

  std::function<void()> on_loaded;
  std::function<void(const std::string& message)> on_failed_to_load;
  std::function<void()> on_opened;
  std::function<void()> on_closed;
  std::function<void()> on_reward_earned;

  ~FirstNetworkAd() override;

  // Ends in exactly one loaded or failed event. A request while one is in flight joins it.
  void load();
  bool is_loaded() const { return loaded_; }
  // Shows a loaded ad; false (and nothing happens) otherwise.
  bool show_if_loaded();
  // Drops the loaded ad and forgets a load in flight.
  void discard();

  void awake() override;
  void start() override;

 private:
  friend class FirstAdNetwork;
  FirstAdNetwork* network_ = nullptr;
  bool loaded_ = false;
};

class FirstAdNetwork : public EngineModule {
 public:
  static constexpr const char* kName = "First Ad Network";

  explicit FirstAdNetwork(AdNetworkSettings settings = {}) : settings_(std::move(settings)) {}

  AdNetworkSettings& settings() { return settings_; }
  // ready answers the loads held back at once; unready and fail drop the loaded ads.
  void set_fill(AdFill fill);

  // on_done is called in the next phase.
  void initialize(std::function<void()> on_done);
  // The active ad object of that name, or null.
  FirstNetworkAd* find_ad(std::string_view name) const;

  bool showing() const { return playing_ != nullptr; }
  // The overlay's close control.
  void close_ad();

  void pointer_phase() override;
  void component_destroying(Component& component) override;

 private:
  friend class FirstNetworkAd;
  struct Load {
    FirstNetworkAd* ad;
    double due;
  };
  void request_load(FirstNetworkAd& ad);
  bool show(FirstNetworkAd& ad);
  void forget(FirstNetworkAd& ad);
  void drop_loads(FirstNetworkAd& ad);
  bool live(const FirstNetworkAd* ad) const;
  void answer_due_loads(double now);
  void advance_video(double now);
  double now() const;

  AdNetworkSettings settings_;
  std::vector<FirstNetworkAd*> ads_;
  std::vector<Load> loads_;
  std::unique_ptr<AdPlayback> playing_;
  FirstNetworkAd* playing_ad_ = nullptr;
  bool opened_sent_ = false;
  AdOutbox outbox_;
};

FirstAdNetwork& first_ad_network();

}  // namespace platform
