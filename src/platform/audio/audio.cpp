/*
 * Keeps a list of voices, moves their positions on once a frame and passes starts, changes and
 * stops to the device when there is one. A voice holds plain pointers to its source and clip, so
 * the voices of a destroyed source are removed with it. A voice that got no device voice keeps -1
 * there and is timed all the same.
 */
#include "platform/audio/audio.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.hpp"
#include "platform/core/engine.hpp"

namespace platform {
namespace {
// Negative pitch is taken as silence, like 0.
float effective_pitch(const AudioSource& s) { return std::max(0.0f, s.pitch); }
}  // namespace

Audio::Audio(AudioOutput output)
    : device_(output == AudioOutput::device ? open_openal_device() : nullptr) {}

Audio::Audio(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {}

Audio::~Audio() {
  // Sources are gone by now; only the device's voices remain to end.
  for (Voice& v : voices_)
    if (device_ && v.device_voice >= 0) device_->stop(v.device_voice);
}

void Audio::set_paused(bool paused) {
  if (device_) device_->set_paused(paused);
}

// A one-shot does not loop even when its source does.
void Audio::start_voice(Voice voice) {
  const AudioSource& s = *voice.source;
  if (device_)
    voice.device_voice = device_->start(*voice.clip, !voice.one_shot && s.loop, s.volume * voice.volume_scale,
                                        effective_pitch(s));
  voices_.push_back(voice);
}

void Audio::end_voice(Voice& voice) {
  if (device_ && voice.device_voice >= 0) device_->stop(voice.device_voice);
  voice.device_voice = -1;
}

// Replaces the source's clip voice and leaves its one-shots sounding. The clip must not be null,
// since its length is read later.
void Audio::play(AudioSource& source) {
  for (Voice& v : voices_)
    if (v.source == &source && !v.one_shot) end_voice(v);
  std::erase_if(voices_, [&](const Voice& v) { return v.source == &source && !v.one_shot; });
  start_voice({&source, source.clip, false, 1.0f, 0, engine_->time().frame_count});
}

void Audio::play_one_shot(AudioSource& source, const AudioClip& clip, float volume_scale) {
  start_voice({&source, &clip, true, volume_scale, 0, engine_->time().frame_count});
}

void Audio::stop(AudioSource& source) {
  for (Voice& v : voices_)
    if (v.source == &source) end_voice(v);
  std::erase_if(voices_, [&](const Voice& v) { return v.source == &source; });
}

bool Audio::is_playing(const AudioSource& source) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return v.source == &source && !v.one_shot; });
}

// The loop flag is read afresh, so clearing it during play lets the clip run to its end and
// finish.
bool Audio::finished(const Voice& v) const {
  bool loops = !v.one_shot && v.source->loop;
  return !loops && v.position >= v.clip->length();
}

void Audio::render_phase() {
  const Time& time = engine_->time();
  for (Voice& v : voices_) {
    const AudioSource& s = *v.source;
    // A voice started in this frame has not sounded yet.
    if (v.started_frame < time.frame_count) v.position += time.unscaled_delta * effective_pitch(s);
    if (finished(v)) {
      end_voice(v);
      continue;
    }
    double length = v.clip->length();
    // A looping voice of a 1 s clip at 0.98 that advances 0.05 reaches 1.03 and wraps to 0.03. An
    // empty clip is skipped, as fmod by zero gives no number.
    if (length > 0 && v.position >= length) v.position = std::fmod(v.position, length);
    // Sent every frame, so changed source fields are heard without a restart. The OpenAL device
    // also resumes its voices here after a pause.
    if (device_ && v.device_voice >= 0)
      device_->update(v.device_voice, !v.one_shot && s.loop, s.volume * v.volume_scale, effective_pitch(s));
  }
  // A voice ended above was not wrapped, so the same test finds it again.
  std::erase_if(voices_, [this](const Voice& v) { return finished(v); });
}

void Audio::component_destroying(Component& c) {
  if (auto* s = dynamic_cast<AudioSource*>(&c)) stop(*s);
}

Audio* audio() {
  Engine* e = Engine::current();
  return e ? e->module<Audio>() : nullptr;
}

}  // namespace platform
