#pragma once
// How a force, torque or push given to a body turns into a change of velocity,
// and the drag rule. Shared by the 3D and the 2D bodies.

#include <algorithm>

namespace platform {

enum class ForceMode {
  force,            // F / m, over one step
  acceleration,     // a, over one step
  impulse,          // J / m, at once
  velocity_change,  // dv, at once
};

// Pending pushes of one body until its next step: `per_second` is scaled by the
// step length, `at_once` is added as it is.
template <class V>
struct PendingPush {
  V per_second{};
  V at_once{};

  // inverse_mass is 1 for acceleration and velocity change.
  void add(V amount, ForceMode mode, float inverse_mass) {
    switch (mode) {
      case ForceMode::force: per_second += amount * inverse_mass; break;
      case ForceMode::acceleration: per_second += amount; break;
      case ForceMode::impulse: at_once += amount * inverse_mass; break;
      case ForceMode::velocity_change: at_once += amount; break;
    }
  }
  V take(float dt) {
    V dv = per_second * dt + at_once;
    *this = {};
    return dv;
  }
  bool empty() const { return per_second == V{} && at_once == V{}; }
};

// Each step, after gravity and forces: v <- v * max(0, 1 - drag * dt).
inline float drag_factor(float drag, float dt) { return std::max(0.0f, 1.0f - drag * dt); }

// Whether a push in this mode is scaled by the body's mass.
inline bool mode_uses_mass(ForceMode mode) { return mode == ForceMode::force || mode == ForceMode::impulse; }

}  // namespace platform
