/*
 * Switches off two images and two sounds for a pause and later brings back only those that were
 * on. silence() records them in two lists that restore() works through. TIMESTOP must be set by
 * the next update(), which otherwise undoes the silence.
 */
#include "shell/variable_get.hpp"

#include <algorithm>

#include "platform/audio/audio_source.hpp"
#include "platform/core/log.hpp"
#include "platform/ui/image.hpp"
#include "shell/variable.hpp"

namespace shell {

namespace {
template <class T>
void remember(std::vector<T*>& list, T* item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
}  // namespace

void variable_get::silence() {
  for (size_t i = 0; i < 2; ++i) {
    if (i < Img.size() && Img[i]) {
      // Checked before the flag is cleared, so an image that already ignored taps is not switched
      // on by restore().
      if (Img[i]->raycast_target) remember(blinded_, Img[i]);
      Img[i]->raycast_target = false;
    } else {
      platform::log_warning("variable_get: image ", i, " is missing");
    }
    if (i < aud.size() && aud[i]) {
      if (aud[i]->is_playing()) remember(stopped_, aud[i]);
      aud[i]->stop();
    } else {
      platform::log_warning("variable_get: sound ", i, " is missing");
    }
  }
}

void variable_get::update() {
  if (!variable::TIMESTOP) restore();
}

void variable_get::restore() {
  if (blinded_.empty() && stopped_.empty()) return;
  for (platform::Image* image : blinded_) image->raycast_target = true;
  for (platform::AudioSource* sound : stopped_) sound->play();
  // Emptied so that the next update() does not start the sounds again.
  blinded_.clear();
  stopped_.clear();
}

}  // namespace shell
