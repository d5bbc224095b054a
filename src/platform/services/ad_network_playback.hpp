#pragma once
// One video on screen, shared by both simulated networks: it counts its
// seconds down on real time, ends by the network's outcome or the viewer's
// close, and keeps its overlay up meanwhile.

#include <memory>
#include <string>

#include "platform/services/ad_network_overlay.hpp"
#include "platform/services/ad_network_settings.hpp"

namespace platform {

class AdPlayback {
 public:
  AdPlayback(std::string_view network, std::string unit, const AdNetworkSettings& settings, double now);

  // Moves the countdown to `now`; true once the video has ended (see result()).
  bool advance(double now);
  // The close control: a video not yet over counts as skipped.
  void close() { *closed_ = true; }

  const std::string& unit() const { return unit_; }
  AdOutcome result() const { return result_; }
  int seconds_left() const { return seconds_left_; }

 private:
  std::string unit_;
  double ends_at_;
  double full_end_;
  AdOutcome planned_;
  AdOutcome result_;
  int seconds_left_;
  // Shared with the overlay's close control, which may fire after this has gone.
  std::shared_ptr<bool> closed_ = std::make_shared<bool>(false);
  std::unique_ptr<AdOverlay> overlay_;
};

}  // namespace platform
