/*
 * A 2400-pixel screen gives the factor 1.25, applied to the remembered scale and not the current
 * one.
 */
#include "shell/cavs_scaler_son_obj.hpp"

#include "platform/core/engine.hpp"

namespace shell {

void CavsScaler_SonObj::on_enable() {
  if (!base_scale_) base_scale_ = transform().local_scale();
  float factor = static_cast<float>(platform::engine().screen().height) / 1920.0f;
  transform().set_local_scale(*base_scale_ * factor);
}

}  // namespace shell
