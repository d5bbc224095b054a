#pragma once
// Where voices are heard. The engine's clock decides when a voice ends; the
// device only plays what it is told.

#include <memory>

#include "platform/audio/audio_clip.hpp"

namespace platform {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Starts a voice; pitch 0 holds it silent.
  virtual int start(const AudioClip& clip, bool loop, float gain, float pitch) = 0;
  virtual void update(int voice, bool loop, float gain, float pitch) = 0;
  virtual void stop(int voice) = 0;
  virtual void set_paused(bool paused) = 0;
};

// The default output through OpenAL; null (after one log line) when there is no device.
std::unique_ptr<AudioDevice> open_openal_device();

}  // namespace platform
