/*
 * Computes sound at the clip sample rate: add calls sum tones and noise bursts into a float
 * buffer, and to_clip scales the sum and rounds it to 16 bits. The sum may pass 1 before that.
 */
#include "platform/audio/synth.hpp"

#include <algorithm>
#include <cmath>

namespace platform::synth {
namespace {

constexpr double kTwoPi = 6.283185307179586;

float wave_value(Wave wave, double phase) {  // phase in cycles
  // Keeps the fraction of the cycle, so the phase may grow freely: 3.25 becomes 0.25, where the
  // sine is at 1 and the triangle at 0.
  double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::sine: return static_cast<float>(std::sin(kTwoPi * p));
    case Wave::square: return p < 0.5 ? 1.0f : -1.0f;
    case Wave::saw: return static_cast<float>(2 * p - 1);
    case Wave::triangle: return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
  }
  return 0;
}

// Attack, release and exponential decay at time t of a sound lasting seconds.
float envelope(double t, double seconds, double attack, double release, double decay) {
  // The factors multiply where they overlap. In a 0.1 s tone with release 0.02, the release factor
  // at 0.09 s is 0.5.
  double e = 1;
  if (attack > 0 && t < attack) e *= t / attack;
  if (release > 0 && t > seconds - release) e *= std::max(0.0, (seconds - t) / release);
  if (decay > 0) e *= std::exp(-decay * t);
  return static_cast<float>(e);
}

}  // namespace

Buffer::Buffer(double seconds)
    : samples_(static_cast<size_t>(std::max(0.0, seconds) * AudioClip::kSampleRate), 0.0f) {}

void Buffer::add(const Tone& tone) {
  const double rate = AudioClip::kSampleRate;
  size_t first = static_cast<size_t>(tone.start * rate);
  size_t count = static_cast<size_t>(tone.seconds * rate);
  double end_hz = tone.end_hz > 0 ? tone.end_hz : tone.hz;
  double phase = 0;
  for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
    double t = i / rate;
    double hz = tone.hz + (end_hz - tone.hz) * (t / tone.seconds);
    if (tone.vibrato_hz > 0) hz += tone.vibrato_depth_hz * std::sin(kTwoPi * tone.vibrato_hz * t);
    // The phase is summed step by step, not taken as hz times t, so the wave has no jumps while
    // sweep and vibrato change the frequency.
    phase += hz / rate;
    samples_[first + i] += tone.amplitude * wave_value(tone.wave, phase) *
                           envelope(t, tone.seconds, tone.attack, tone.release, tone.decay);
  }
}

void Buffer::add(const Noise& noise, Random& random) {
  const double rate = AudioClip::kSampleRate;
  size_t first = static_cast<size_t>(noise.start * rate);
  size_t count = static_cast<size_t>(noise.seconds * rate);
  // At a factor of 1 the noise would stay at its starting value, 0.
  float smooth = std::clamp(noise.smoothing, 0.0f, 0.99f), last = 0;
  for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
    double t = i / rate;
    // Smoothing 0.85 keeps 85% of the last value and takes 15% from the new one, so the result
    // stays between -1 and 1.
    last = last * smooth + random.range(-1.0f, 1.0f) * (1 - smooth);
    samples_[first + i] +=
        noise.amplitude * last * envelope(t, noise.seconds, noise.attack, noise.release, noise.decay);
  }
}

AudioClip Buffer::to_clip(std::string name, float peak) const {
  float loudest = 0;
  for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
  // With a peak of 0.8 and a loudest sample of 1.6 the gain is 0.5. A silent buffer gets 0, which
  // avoids dividing by zero.
  float gain = loudest > 0 ? peak / loudest : 0;
  AudioClip clip{std::move(name), {}};
  clip.samples.reserve(samples_.size());
  for (float s : samples_)
    clip.samples.push_back(static_cast<int16_t>(std::lround(std::clamp(s * gain, -1.0f, 1.0f) * 32767)));
  return clip;
}

}  // namespace platform::synth
