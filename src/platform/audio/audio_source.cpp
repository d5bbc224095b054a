/*
 * Passes requests on to the Audio module of the engine that runs the component's scene; without
 * that module they do nothing and the source counts as not playing.
 */
#include "platform/audio/audio_source.hpp"

#include "platform/audio/audio.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene.hpp"

namespace platform {
namespace {
Audio* audio_of(const Component& c) { return c.scene().engine().module<Audio>(); }
}  // namespace

void AudioSource::play() {
  if (Audio* a = audio_of(*this); a && clip && is_active_and_enabled()) a->play(*this);
}

// Makes no check for being active, because on_disable calls it when the source may already be
// inactive.
void AudioSource::stop() {
  if (Audio* a = audio_of(*this)) a->stop(*this);
}

bool AudioSource::is_playing() const {
  Audio* a = audio_of(*this);
  return a && a->is_playing(*this);
}

void AudioSource::play_one_shot(const AudioClip& shot, float volume_scale) {
  if (Audio* a = audio_of(*this); a && is_active_and_enabled()) a->play_one_shot(*this, shot, volume_scale);
}

void AudioSource::on_enable() {
  if (play_on_awake) play();
}

void AudioSource::on_disable() { stop(); }

}  // namespace platform
