#pragma once
// Scales its UI element by the screen height against 1920 whenever it is
// enabled, from the scale it had at its first enabling (so showing it again
// does not grow or shrink it).

#include <optional>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace shell {

class CavsScaler_SonObj : public platform::Component {
  COMPONENT_CLASS(CavsScaler_SonObj)
 public:
  void on_enable() override;

 private:
  std::optional<platform::Vec3> base_scale_;
};

}  // namespace shell
