#pragma once
// The app's sounds, synthesised in code on first use (the app ships no recordings).
// Names: "beep_low", "beep_mid", "beep_high", "click", "card_snap", "ball_hit_bat",
// "ball_hit_racket", "bounce", "whistle", "cheer", "engine_loop" (loops seamlessly),
// "countdown" (three short beeps a second apart, then a long high one).

#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.hpp"

namespace platform {

// Null for an unknown name.
const AudioClip* find_clip(std::string_view name);
// An unknown name logs an error and gives a silent clip, so a typo never crashes a scene.
const AudioClip& clip_named(std::string_view name);
std::vector<std::string_view> clip_names();

}  // namespace platform
