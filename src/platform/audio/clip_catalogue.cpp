/*
 * Builds the named sounds by mixing tones and noise bursts into one buffer per sound, then serves
 * them from a map that is filled on first use and not changed afterwards. The sounds with noise
 * draw in turn from one seeded generator, so the order in which they are built affects how they
 * sound. Pointers and names handed out refer into that map and last as long as it does.
 */
#include "platform/audio/clip_catalogue.hpp"

#include <map>
#include <string>

#include "platform/audio/synth.hpp"
#include "platform/core/log.hpp"

namespace platform {
namespace {

using synth::Buffer;
using synth::Noise;
using synth::Tone;
using synth::Wave;

AudioClip beep(const char* name, double hz) {
  Buffer b(0.15);
  // With a single part the amplitude cancels out, since to_clip scales the loudest sample to its
  // peak. Amplitudes matter as ratios between the parts of a sound.
  b.add(Tone{.seconds = 0.15, .hz = hz, .amplitude = 0.6f, .release = 0.04});
  return b.to_clip(name);
}

AudioClip click(Random& r) {
  Buffer b(0.03);
  // Decay 150 brings the tone down to about 0.22 after 10 ms, when the noise has ended.
  b.add(Tone{.seconds = 0.03, .hz = 2000, .amplitude = 0.5f, .attack = 0.0005, .decay = 150});
  b.add(Noise{.seconds = 0.01, .amplitude = 0.4f, .decay = 300}, r);
  return b.to_clip("click", 0.6f);
}

AudioClip card_snap(Random& r) {
  Buffer b(0.08);
  b.add(Noise{.seconds = 0.08, .amplitude = 0.8f, .attack = 0.0005, .decay = 60, .smoothing = 0.2f}, r);
  b.add(Tone{.seconds = 0.04, .hz = 900, .end_hz = 500, .amplitude = 0.3f, .attack = 0.0005, .decay = 80});
  return b.to_clip("card_snap");
}

// A crack: a bright noise burst over a short high knock.
AudioClip ball_hit_bat(Random& r) {
  Buffer b(0.18);
  b.add(Noise{.seconds = 0.18, .amplitude = 0.9f, .attack = 0.0005, .decay = 35, .smoothing = 0.1f}, r);
  b.add(Tone{.seconds = 0.12, .hz = 1200, .end_hz = 800, .amplitude = 0.4f, .attack = 0.0005, .decay = 40});
  return b.to_clip("ball_hit_bat", 0.9f);
}

// A softer pock, more tone than noise.
AudioClip ball_hit_racket(Random& r) {
  Buffer b(0.12);
  b.add(Tone{.seconds = 0.12, .hz = 520, .end_hz = 380, .amplitude = 0.7f, .attack = 0.001, .decay = 40});
  b.add(Noise{.seconds = 0.03, .amplitude = 0.3f, .decay = 120, .smoothing = 0.5f}, r);
  return b.to_clip("ball_hit_racket");
}

AudioClip bounce() {
  Buffer b(0.16);
  // Decay 20 leaves about 4% of the level after 0.16 s, and the default release takes that to
  // zero.
  b.add(Tone{.seconds = 0.16, .hz = 240, .end_hz = 110, .amplitude = 0.8f, .attack = 0.001, .decay = 20});
  return b.to_clip("bounce");
}

AudioClip whistle() {
  Buffer b(0.7);
  // The vibrato swings the pitch between 2210 and 2390 Hz, 28 times a second.
  b.add(Tone{.seconds = 0.7, .hz = 2300, .amplitude = 0.6f, .attack = 0.02, .release = 0.08,
             .vibrato_hz = 28, .vibrato_depth_hz = 90});
  return b.to_clip("whistle", 0.6f);
}

// A crowd: dull noise swelling and falling, with a few voices on top.
AudioClip cheer(Random& r) {
  Buffer b(2.0);
  // Rises for 0.4 s, holds until 1.2 s and falls for the last 0.8 s.
  b.add(Noise{.seconds = 2.0, .amplitude = 0.8f, .attack = 0.4, .release = 0.8, .smoothing = 0.85f}, r);
  for (int i = 0; i < 6; ++i) {
    // The latest voice starts at about 0.9 s and ends by 1.7 s, within the 2 s buffer.
    double start = r.range(0.1f, 0.9f);
    b.add(Tone{.start = start, .seconds = 0.8, .hz = r.range(300.0f, 700.0f), .end_hz = r.range(500.0f, 900.0f),
               .amplitude = 0.08f, .wave = Wave::triangle, .attack = 0.1, .release = 0.3,
               .vibrato_hz = 6, .vibrato_depth_hz = 20});
  }
  return b.to_clip("cheer", 0.7f);
}

// Whole cycles of every part in exactly one second, so the loop has no seam.
AudioClip engine_loop() {
  Buffer b(1.0);
  // Attack and release are zero, since a fade would be heard at every pass. The vibrato also
  // completes whole cycles, 4 of them, which brings the phase back to where it began.
  for (auto [hz, amp] : {std::pair{60.0, 0.5f}, {120.0, 0.25f}, {180.0, 0.12f}})
    b.add(Tone{.seconds = 1.0, .hz = hz, .amplitude = amp, .wave = Wave::saw, .attack = 0, .release = 0,
               .vibrato_hz = 4, .vibrato_depth_hz = 3});
  return b.to_clip("engine_loop", 0.5f);
}

AudioClip countdown() {
  // The last beep starts at 3.0 s and lasts 0.6 s; add would cut off whatever ran past the buffer.
  Buffer b(3.6);
  for (int i = 0; i < 3; ++i) b.add(Tone{.start = i * 1.0, .seconds = 0.15, .hz = 660, .amplitude = 0.6f});
  b.add(Tone{.start = 3.0, .seconds = 0.6, .hz = 1320, .amplitude = 0.6f, .release = 0.1});
  return b.to_clip("countdown");
}

// The transparent comparison lets find take a string_view without building a string.
const std::map<std::string, AudioClip, std::less<>>& catalogue() {
  static const auto clips = [] {
    Random noise(7);  // fixed seed: the same sounds every run
    std::map<std::string, AudioClip, std::less<>> m;
    // A braced list is evaluated from left to right, which fixes the order of the random draws. A
    // new noisy sound placed before others changes those after it.
    for (AudioClip c : {beep("beep_low", 440), beep("beep_mid", 660), beep("beep_high", 990), click(noise),
                        card_snap(noise), ball_hit_bat(noise), ball_hit_racket(noise), bounce(), whistle(),
                        cheer(noise), engine_loop(), countdown()})
      m.emplace(c.name, std::move(c));
    return m;
  }();
  return clips;
}

}  // namespace

const AudioClip* find_clip(std::string_view name) {
  auto& clips = catalogue();
  auto it = clips.find(name);
  return it == clips.end() ? nullptr : &it->second;
}

const AudioClip& clip_named(std::string_view name) {
  if (const AudioClip* c = find_clip(name)) return *c;
  // Without samples its length is 0, so a voice that does not loop ends at the next render_phase.
  static const AudioClip silence{"silence", {}};
  log_error("no sound is named \"", name, "\"; using silence");
  return silence;
}

// The names come in the map's sorted order, as views of its keys.
std::vector<std::string_view> clip_names() {
  std::vector<std::string_view> names;
  for (auto& [name, clip] : catalogue()) names.push_back(name);
  return names;
}

}  // namespace platform
