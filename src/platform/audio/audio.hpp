#pragma once
// Plays the audio sources. Every voice's position follows the engine's unscaled
// clock (real time in a window, the virtual clock headless), so whether a clip
// is still playing does not depend on having a sound device.

#include <memory>
#include <vector>

#include "platform/audio/audio_device.hpp"
#include "platform/core/engine_module.hpp"

namespace platform {

class AudioSource;

enum class AudioOutput { device, silent };

class Audio : public EngineModule {
 public:
  explicit Audio(AudioOutput output = AudioOutput::device);
  // For tests: a given device (may be null).
  explicit Audio(std::unique_ptr<AudioDevice> device);
  ~Audio() override;

  bool has_device() const { return device_ != nullptr; }
  // The app went to the background (or came back).
  void set_paused(bool paused);

  // From AudioSource.
  void play(AudioSource& source);
  void play_one_shot(AudioSource& source, const AudioClip& clip, float volume_scale);
  void stop(AudioSource& source);
  bool is_playing(const AudioSource& source) const;

  // Advances the voices after the frame's updates.
  void render_phase() override;
  void component_destroying(Component& c) override;

 private:
  struct Voice {
    AudioSource* source;
    const AudioClip* clip;
    bool one_shot;
    float volume_scale;
    double position = 0;  // seconds into the clip
    int64_t started_frame;
    int device_voice = -1;
  };
  void start_voice(Voice voice);
  void end_voice(Voice& voice);
  bool finished(const Voice& voice) const;

  std::unique_ptr<AudioDevice> device_;
  std::vector<Voice> voices_;
};

// The engine's audio; null when none is installed.
Audio* audio();

}  // namespace platform
