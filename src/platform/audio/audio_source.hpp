#pragma once
// A sound emitter on an object: a clip with volume, pitch and loop. Pitch 0 is
// allowed and plays silence (the clip does not advance). Disabling the source
// or hiding its object stops it; with play_on_awake, enabling it plays the clip.

#include "platform/audio/audio_clip.hpp"
#include "platform/core/component.hpp"

namespace platform {

class AudioSource : public Component {
  COMPONENT_CLASS(AudioSource)

 public:
  const AudioClip* clip = nullptr;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool play_on_awake = false;

  // Restarts the clip from its beginning.
  void play();
  // Ends the clip and every one-shot of this source.
  void stop();
  // The clip (not one-shots) is playing; follows the clip length on the engine's clock.
  bool is_playing() const;
  // Plays another clip over whatever plays, once, at volume * volume_scale.
  void play_one_shot(const AudioClip& shot, float volume_scale = 1);

  void on_enable() override;
  void on_disable() override;
};

}  // namespace platform
