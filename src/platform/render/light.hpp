#pragma once
// A directional light: it shines along its object's forward (+z). The first
// enabled one in the scene sets the light meshes are shaded with, turned as
// its object turns; a scene without one is lit by a fixed sun.

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/core/transform.hpp"

namespace platform {

class Light : public Component {
  COMPONENT_CLASS(Light)
 public:
  // The sun of a scene without a light, as the way toward it.
  static constexpr Vec3 kFixedSun{0.3f, 0.8f, -0.5f};

  // The way toward the light, against the way it shines.
  Vec3 toward() const { return -transform().forward(); }
};

}  // namespace platform
