#include "shell/variable_get.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/log.hpp"
#include "platform/ui/image.hpp"

namespace shell {

void variable_get::silence() {
  for (size_t i = 0; i < 2; ++i) {
    if (i < Img.size() && Img[i]) Img[i]->raycast_target = false;
    else platform::log_warning("variable_get: image ", i, " is missing");
    if (i < aud.size() && aud[i]) aud[i]->stop();
    else platform::log_warning("variable_get: sound ", i, " is missing");
  }
}

}  // namespace shell
