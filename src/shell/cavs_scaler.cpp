/*
 * Sets the canvas scale from the screen height on enabling; the frame rate is requested even when
 * the scaling is skipped.
 */
#include "shell/cavs_scaler.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/ui/canvas.hpp"

namespace shell {

void CavsScaler::on_enable() {
  platform::Engine& e = platform::engine();
  if (baseScale <= 0) {
    platform::log_warning("CavsScaler: baseScale ", baseScale, " is not a height; the canvas keeps its scale");
  } else if (auto* canvas = object().get_component<platform::Canvas>()) {
    // 2400 pixels over a baseScale of 1920 gives 1.25.
    canvas->set_scale_factor(static_cast<float>(e.screen().height) / baseScale);
  } else {
    platform::log_warning("CavsScaler: ", object().name(), " has no canvas");
  }
  e.time().target_frame_rate = 60;
}

}  // namespace shell
