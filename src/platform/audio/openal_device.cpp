/*
 * Plays voices on one OpenAL context: a voice is an OpenAL source found by an integer id, and a
 * clip is uploaded once into a buffer that its voices share. Starting attaches the buffer, applies
 * the settings and plays; later updates change the settings and pause or resume as the pitch and
 * the pause flag require. The context is made current before the object is built, and its calls
 * rely on that.
 */
#include <AL/al.h>
#include <AL/alc.h>

#include <cstdlib>
#include <map>

#include "platform/audio/audio_device.hpp"
#include "platform/core/log.hpp"

namespace platform {
namespace {

class OpenAlDevice : public AudioDevice {
 public:
  OpenAlDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
  // Sources go first because a buffer still attached to one cannot be deleted, and both deletions
  // need the context, which must itself go before its device.
  ~OpenAlDevice() override {
    for (auto& [id, source] : sources_) alDeleteSources(1, &source);
    for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  int start(const AudioClip& clip, bool loop, float gain, float pitch) override {
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return -1;  // out of voices: stays silent
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer_of(clip)));
    // Ids are not reused after a stop, so an old id finds nothing instead of another voice.
    int id = next_id_++;
    sources_[id] = source;
    apply(source, loop, gain, pitch);
    // A voice begun while paused or at pitch 0 stays in its initial state until an update plays
    // it.
    if (pitch > 0 && !paused_) alSourcePlay(source);
    return id;
  }

  void update(int voice, bool loop, float gain, float pitch) override {
    auto it = sources_.find(voice);
    if (it == sources_.end()) return;
    apply(it->second, loop, gain, pitch);
    if (paused_) return;
    ALint state = 0;
    alGetSourcei(it->second, AL_SOURCE_STATE, &state);
    // Pitch 0 holds the voice where it is, silent.
    if (pitch <= 0 && state == AL_PLAYING) alSourcePause(it->second);
    // A stopped source has played to its end, and playing it would repeat the clip; initial and
    // paused ones may start or resume.
    if (pitch > 0 && state != AL_PLAYING && state != AL_STOPPED) alSourcePlay(it->second);
  }

  void stop(int voice) override {
    auto it = sources_.find(voice);
    if (it == sources_.end()) return;
    alSourceStop(it->second);
    alDeleteSources(1, &it->second);
    sources_.erase(it);
  }

  // Resuming is left to the next update, which knows each voice's pitch.
  void set_paused(bool paused) override {
    paused_ = paused;
    if (!paused) return;
    // Pausing affects sources that are playing; those not yet started or already finished stay as
    // they are.
    for (auto& [id, source] : sources_) alSourcePause(source);
  }

 private:
  static void apply(ALuint source, bool loop, float gain, float pitch) {
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(source, AL_GAIN, gain < 0 ? 0 : gain);
    // At pitch 0 the last pitch stays set, and the callers hold the voice by pausing or not
    // starting it.
    if (pitch > 0) alSourcef(source, AL_PITCH, pitch);
  }

  // The key is the clip's address, so a clip must stay in place with its samples unchanged once it
  // has been played.
  ALuint buffer_of(const AudioClip& clip) {
    auto it = buffers_.find(&clip);
    if (it != buffers_.end()) return it->second;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, clip.samples.data(),
                 static_cast<ALsizei>(clip.samples.size() * sizeof(int16_t)), AudioClip::kSampleRate);
    buffers_[&clip] = buffer;
    return buffer;
  }

  ALCdevice* device_;
  ALCcontext* context_;
  std::map<const AudioClip*, ALuint> buffers_;
  std::map<int, ALuint> sources_;
  int next_id_ = 0;
  bool paused_ = false;
};

}  // namespace

std::unique_ptr<AudioDevice> open_openal_device() {
  // Our one line says what happened; the library's own error lines would only repeat it.
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    log_info("audio: no output device; the app runs silently");
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  // Until the OpenAlDevice exists nothing else owns these handles, so a failure has to release
  // them here.
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    log_info("audio: the output device could not be opened; the app runs silently");
    return nullptr;
  }
  return std::make_unique<OpenAlDevice>(device, context);
}

}  // namespace platform
