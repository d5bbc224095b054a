/*
 * Checks when an audio source counts as playing and what an output device is told about it. The
 * fixture tests run on silent output and move time by hand, in frames of 0.1 s against a clip of
 * half a second. The device test hands the module a fake device whose voices land in a map the
 * test keeps, so it can look between frames at what would be heard. The last test walks the clip
 * catalogue without an engine.
 */
#include "platform/audio/audio.hpp"

#include <gtest/gtest.h>

#include <map>

#include "platform/audio/audio_source.hpp"
#include "platform/audio/clip_catalogue.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene.hpp"

namespace platform {
namespace {

// Records what the module asks of a device.
struct FakeDevice : AudioDevice {
  struct Voice {
    bool loop;
    float gain, pitch;
  };
  // Owned by the test, which can still read it after the device itself has moved into the engine.
  std::map<int, Voice>* voices;
  // Counts up and is not reused after a stop, so a late call for an old voice can't hit a newer
  // one.
  int next = 0;
  explicit FakeDevice(std::map<int, Voice>* v) : voices(v) {}
  int start(const AudioClip&, bool loop, float gain, float pitch) override {
    (*voices)[next] = {loop, gain, pitch};
    return next++;
  }
  // Writes through operator[], so an update for a voice already stopped would bring its entry back
  // and show up in the test's count.
  void update(int v, bool loop, float gain, float pitch) override { (*voices)[v] = {loop, gain, pitch}; }
  void stop(int v) override { voices->erase(v); }
  void set_paused(bool) override {}
};

struct AudioFixture : ::testing::Test {
  Engine engine;
  Audio& audio = engine.add_module<Audio>(AudioOutput::silent);
  AudioSource& source = engine.scene().create("speaker").add_component<AudioSource>();
  AudioClip clip{"half_second", std::vector<int16_t>(AudioClip::kSampleRate / 2)};
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(0.1);
  }
};

TEST_F(AudioFixture, PlayingFollowsTheClipLengthWithoutADevice) {
  EXPECT_FALSE(audio.has_device());
  source.clip = &clip;
  source.play();
  EXPECT_TRUE(source.is_playing());
  frames(4);  // started between frames, so each frame sounds 0.1 s of it
  EXPECT_TRUE(source.is_playing());
  // The fifth frame brings the total to 5 x 0.1 = 0.5 s, the length of the clip.
  frames(1);
  EXPECT_FALSE(source.is_playing());
}

TEST_F(AudioFixture, PitchScalesTheLengthAndZeroHoldsTheClipSilent) {
  source.clip = &clip;
  source.pitch = 2;
  source.play();
  frames(2);  // 0.4 s of the clip at double speed
  EXPECT_TRUE(source.is_playing());
  // Three frames at double speed cover 0.6 s, past the end of the clip.
  frames(1);
  EXPECT_FALSE(source.is_playing());

  source.pitch = 0;
  source.play();
  // Ten seconds of frames: at pitch 0 the position does not move, so the end is not reached.
  frames(100);
  EXPECT_TRUE(source.is_playing());
}

TEST_F(AudioFixture, LoopPlaysUntilStopped) {
  source.clip = &clip;
  source.loop = true;
  source.play();
  frames(30);
  EXPECT_TRUE(source.is_playing());
  source.stop();
  EXPECT_FALSE(source.is_playing());
}

TEST_F(AudioFixture, DisablingOrHidingStopsAndPlayOnAwakeRestarts) {
  source.clip = &clip;
  source.play_on_awake = true;
  // play_on_awake was set after the component was added, so switching the source off and on is
  // what makes it take effect.
  source.set_enabled(false);
  source.set_enabled(true);
  EXPECT_TRUE(source.is_playing());
  source.object().set_active(false);
  EXPECT_FALSE(source.is_playing());
  source.play();  // a hidden source stays silent
  EXPECT_FALSE(source.is_playing());
}

TEST_F(AudioFixture, OneShotsDoNotCountAsTheClipPlaying) {
  source.play_one_shot(clip);
  EXPECT_FALSE(source.is_playing());
  source.play();  // no clip set
  EXPECT_FALSE(source.is_playing());
}

TEST_F(AudioFixture, DestroyedSourceIsForgotten) {
  source.clip = &clip;
  source.loop = true;
  source.play();
  // The destroy waits for the end of the first frame, so the second runs with the source gone.
  engine.scene().destroy(source.object());
  frames(2);  // would touch the freed source if it were still a voice
}

TEST(AudioDeviceSync, DeviceHearsPitchVolumeAndTheEndOfTheClip) {
  Engine engine;
  std::map<int, FakeDevice::Voice> voices;
  engine.add_module<Audio>(std::make_unique<FakeDevice>(&voices));
  auto& source = engine.scene().create("speaker").add_component<AudioSource>();
  source.clip = &clip_named("beep_mid");
  source.volume = 0.5f;
  source.play();
  // play() reaches the device at once, without a frame. The assertion guards the begin() calls
  // below.
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_FLOAT_EQ(voices.begin()->second.gain, 0.5f);
  source.pitch = 0;
  // Changes to a playing source are passed on at the next frame.
  engine.frame(0.01);
  EXPECT_FLOAT_EQ(voices.begin()->second.pitch, 0.0f);
  source.pitch = 1;
  // Allows up to 0.4 s and leaves as soon as the device has been told to stop the voice.
  for (int i = 0; i < 20 && !voices.empty(); ++i) engine.frame(0.02);
  EXPECT_TRUE(voices.empty());
  EXPECT_FALSE(source.is_playing());
}

TEST(ClipCatalogue, EveryClipIsAudibleAndUnknownNamesAreSilence) {
  for (std::string_view name : {"beep_low", "beep_mid", "beep_high", "click", "card_snap", "ball_hit_bat",
                                "ball_hit_racket", "bounce", "whistle", "cheer", "engine_loop", "countdown"}) {
    const AudioClip* c = find_clip(name);
    ASSERT_NE(c, nullptr) << name;
    int16_t peak = 0;
    for (int16_t s : c->samples) peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(s)));
    EXPECT_GT(peak, 10000) << name;
    EXPECT_GT(c->length(), 0.02) << name;
  }
  // Equals the number of names listed above, so a clip added to the catalogue has to be added to
  // the list too.
  EXPECT_EQ(clip_names().size(), 12u);
  EXPECT_TRUE(clip_named("no_such_sound").samples.empty());
}

}  // namespace
}  // namespace platform
