#pragma once
// Building blocks for clips made in code: tones with sweeps and envelopes,
// noise bursts, mixed into a float buffer and then quantised.

#include <string>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/random.hpp"

namespace platform::synth {

enum class Wave { sine, square, saw, triangle };

struct Tone {
  double start = 0;     // seconds into the clip
  double seconds = 0.1;
  double hz = 440;
  double end_hz = 0;    // 0: no sweep
  float amplitude = 0.5f;
  Wave wave = Wave::sine;
  double attack = 0.005;  // linear rise, seconds
  double release = 0.02;  // linear fall at the end, seconds
  double decay = 0;       // exponential fall per second over the whole tone (0: none)
  double vibrato_hz = 0, vibrato_depth_hz = 0;
};

struct Noise {
  double start = 0;
  double seconds = 0.05;
  float amplitude = 0.5f;
  double attack = 0.001;
  double release = 0.01;
  double decay = 0;
  // One-pole smoothing, 0 (raw, bright) to just below 1 (dull).
  float smoothing = 0;
};

class Buffer {
 public:
  explicit Buffer(double seconds);
  void add(const Tone& tone);
  void add(const Noise& noise, Random& random);
  // Scales the loudest sample to peak, then rounds to 16 bits.
  AudioClip to_clip(std::string name, float peak = 0.8f) const;

 private:
  std::vector<float> samples_;
};

}  // namespace platform::synth
