#pragma once
// Surface of a collider: bounce and friction, and how two surfaces combine.

#include <algorithm>

namespace platform {

enum class MaterialCombine { average, minimum, multiply, maximum };

struct PhysicMaterial {
  float bounciness = 0;
  float dynamic_friction = 0.6f;
  float static_friction = 0.6f;
  MaterialCombine friction_combine = MaterialCombine::average;
  MaterialCombine bounce_combine = MaterialCombine::average;
};

// Of two surfaces' modes the stronger wins: maximum, then multiply, minimum, average.
inline float combine_material(float a, MaterialCombine mode_a, float b, MaterialCombine mode_b) {
  switch (std::max(mode_a, mode_b)) {
    case MaterialCombine::average: return (a + b) * 0.5f;
    case MaterialCombine::minimum: return std::min(a, b);
    case MaterialCombine::multiply: return a * b;
    case MaterialCombine::maximum: return std::max(a, b);
  }
  return a;
}

}  // namespace platform
