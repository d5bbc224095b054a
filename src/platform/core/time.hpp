#pragma once
// Game time (scaled), real time (unscaled), their deltas, the time scale,
// the frame count and the target frame rate.

#include <cstdint>

namespace platform {

struct Time {
  static constexpr double kFixedDelta = 0.02;
  static constexpr int kMaxFixedStepsPerFrame = 8;

  double time = 0;           // game seconds since start
  double unscaled_time = 0;  // real seconds since start
  double frame_delta = 0;    // game seconds of this frame
  double unscaled_delta = 0;
  double fixed_time = 0;
  float time_scale = 1;
  int64_t frame_count = 0;
  int target_frame_rate = 60;
  bool in_fixed_step = false;

  // Game seconds of the current step: the fixed delta inside fixed_update.
  double delta_time() const { return in_fixed_step ? kFixedDelta : frame_delta; }
};

}  // namespace platform
