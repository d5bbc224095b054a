#pragma once
// The second simulated ad network: a video network initialised with a game
// identifier, whose placements load on their own after initialisation and
// report to listeners: ready (per placement), error, start and finish with
// the result. A shown placement loads again afterwards. Offline, nothing
// loads until the device is back online. Events come in the network's frame phase.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine_module.hpp"
#include "platform/services/ad_network_outbox.hpp"
#include "platform/services/ad_network_playback.hpp"
#include "platform/services/ad_network_settings.hpp"

namespace platform {

class SecondAdListener {
 public:
  virtual ~SecondAdListener() = default;
  virtual void on_ad_ready(const std::string& placement) = 0;
  virtual void on_ad_error(const std::string& message) = 0;
  virtual void on_ad_start(const std::string& placement) = 0;
  virtual void on_ad_finish(const std::string& placement, AdOutcome result) = 0;
};

class SecondAdNetwork : public EngineModule {
 public:
  static constexpr const char* kName = "Second Ad Network";

  // The placements of the app's account; the first is the default placement.
  explicit SecondAdNetwork(AdNetworkSettings settings = {},
                           std::vector<std::string> placements = {"rewardedVideo", "rVideo", "Android_Interstitial2"});

  AdNetworkSettings& settings() { return settings_; }
  // ready answers the loads held back at once; unready and fail drop the loaded videos.
  void set_fill(AdFill fill);

  // An empty identifier is reported as an error. Initialising again loads what is not ready.
  void initialize(const std::string& game_id, bool test_mode);
  bool initialized() const { return initialized_; }
  bool test_mode() const { return test_mode_; }
  // A listener added again still hears each event once.
  void add_listener(SecondAdListener& listener);
  void remove_listener(SecondAdListener& listener);
  size_t listener_count() const { return listeners_.size(); }

  // The default placement.
  bool is_ready() const;
  bool is_ready(std::string_view placement) const;
  // Not ready (or another video on screen): finish with failed, and no start.
  void show(const std::string& placement);

  bool showing() const { return playing_ != nullptr; }
  // The overlay's close control.
  void close_ad();

  void pointer_phase() override;

 private:
  enum class State { idle, loading, ready };
  struct Placement {
    std::string id;
    State state = State::idle;
    double due = 0;
  };
  Placement* find(std::string_view id);
  const Placement* find(std::string_view id) const;
  void begin_load(Placement& p, double now);
  void answer_due_loads(double now);
  void advance_video(double now);
  template <class F>
  void tell(F&& f);
  double now() const;

  AdNetworkSettings settings_;
  std::vector<Placement> placements_;
  std::vector<SecondAdListener*> listeners_;
  bool initialized_ = false;
  bool test_mode_ = false;
  std::unique_ptr<AdPlayback> playing_;
  bool start_sent_ = false;
  AdOutbox outbox_;
};

SecondAdNetwork& second_ad_network();

}  // namespace platform
