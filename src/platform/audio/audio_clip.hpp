#pragma once
// A named sound: mono 16-bit PCM made in code.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct AudioClip {
  static constexpr int kSampleRate = 44100;

  std::string name;
  std::vector<int16_t> samples;  // mono, kSampleRate a second

  double length() const { return static_cast<double>(samples.size()) / kSampleRate; }
};

}  // namespace platform
