/*
 * Times one simulated video and keeps its overlay's countdown in step. The constructor fixes the
 * full end and the planned end, and advance compares the clock with them until it returns true.
 * Closing only sets a shared flag, which the next advance turns into a result.
 */
#include "platform/services/ad_network_playback.hpp"

#include <cmath>

namespace platform {
namespace {

// Built on first use, so a factory can be registered even during static initialisation.
AdOverlayFactory& overlay_factory() {
  static AdOverlayFactory factory;
  return factory;
}

}  // namespace

std::string_view ad_outcome_name(AdOutcome outcome) {
  switch (outcome) {
    case AdOutcome::finished: return "finished";
    case AdOutcome::skipped: return "skipped";
    case AdOutcome::failed: return "failed";
  }
  return "finished";
}

void set_ad_overlay_factory(AdOverlayFactory factory) { overlay_factory() = std::move(factory); }

std::unique_ptr<AdOverlay> make_ad_overlay(std::string_view network, std::function<void()> on_close) {
  if (!overlay_factory()) return nullptr;
  return overlay_factory()(network, std::move(on_close));
}

AdPlayback::AdPlayback(std::string_view network, std::string unit, const AdNetworkSettings& settings, double now)
    : unit_(std::move(unit)),
      full_end_(now + settings.video_seconds),
      planned_(settings.outcome),
      result_(settings.outcome),
      seconds_left_(settings.video_seconds) {
  // Started at 10 with 5 video seconds and an early end of 1, a finished video ends at 15, a
  // skipped or failed one at 11.
  ends_at_ = planned_ == AdOutcome::finished ? full_end_ : now + settings.early_end_seconds;
  overlay_ = make_ad_overlay(network, [closed = closed_] { *closed = true; });
  if (overlay_) overlay_->show_seconds_left(seconds_left_);
}

bool AdPlayback::advance(double now) {
  // Tolerates the rounding of a virtual clock that steps in sixtieths.
  constexpr double kEpsilon = 1e-9;
  // Checked before the planned end, so the viewer's close overrides a planned failure.
  if (*closed_) {
    result_ = now + kEpsilon >= full_end_ ? AdOutcome::finished : AdOutcome::skipped;
    return true;
  }
  if (now + kEpsilon >= ends_at_) {
    result_ = planned_;
    return true;
  }
  // Counts to the full end even if the video will break off early. With the end at 15, a clock of
  // 12.3 shows 3.
  int left = static_cast<int>(std::ceil(full_end_ - now - kEpsilon));
  if (left != seconds_left_) {
    seconds_left_ = left;
    if (overlay_) overlay_->show_seconds_left(left);
  }
  return false;
}

}  // namespace platform
