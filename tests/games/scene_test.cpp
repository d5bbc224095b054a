/*
 * Drives a real engine without a window for scene tests. The constructor empties the preferences
 * folder and resets the shell's shared flags; load_scene then builds the engine that the stepping,
 * finding and pointer helpers all use, so it has to run before them. Pointer helpers go through
 * frames, which checks the texts after each step.
 */
#include "test_folder.hpp"
#include "games/scene_test.hpp"
#include "games/texts_fit.hpp"

#include <cmath>

#include "platform/app/options.hpp"
#include "platform/app/runtime.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/screen_space.hpp"
#include "shell/langini.hpp"
#include "shell/variable.hpp"

namespace games::testing {

using namespace platform;
using shell::variable;

SceneTest::SceneTest(const std::string& folder_prefix, int frame_rate)
    : frame_rate_(frame_rate),
      folder_(test_support::test_folder(folder_prefix)) {
  clear_prefs();
  variable::VSCOM = variable::TIMESTOP = variable::tutorialOn = false;
  shell::Langini::Lang = 0;
}

SceneTest::~SceneTest() {
  // Frames the test stepped itself are looked at too.
  if (engine_) expect_texts_fit(*engine_);
  engine_.reset();
  variable::VSCOM = variable::TIMESTOP = false;
  std::filesystem::remove_all(folder_);
}

// The old engine's texts are checked before it is dropped, since a test may have stepped it
// directly. Preferences stay in the folder across loads. A failed load returns here, before any
// frame runs.
void SceneTest::load_scene(const std::string& scene, int first_frames, uint64_t seed, std::optional<Screen> screen) {
  if (engine_) expect_texts_fit(*engine_);
  engine_.reset();
  engine_ = std::make_unique<Engine>(seed);
  if (screen) {
    engine_->screen().width = screen->width;
    engine_->screen().height = screen->height;
  }
  AppOptions options;
  options.headless = true;
  options.prefs_path = (folder_ / "prefs.json").string();
  install_platform_modules(*engine_, options);
  ASSERT_TRUE(engine_->load_scene_now(scene));
  frames(first_frames);
}

void SceneTest::clear_prefs() {
  // The engine goes first, so that nothing it keeps is written into the new folder.
  engine_.reset();
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
}

// Read again for each frame, so with no fixed rate a scene that changes its target is followed at
// once.
int SceneTest::frame_rate() const { return frame_rate_ ? frame_rate_ : engine_->time().target_frame_rate; }

void SceneTest::frames(int n) {
  for (int i = 0; i < n; ++i) {
    engine_->frame(1.0 / frame_rate());
    expect_texts_fit(*engine_);
  }
}

// Rounds to the nearest frame, halves upward: 0.25 s at 30 a second is 7.5, so 8 frames.
void SceneTest::seconds(double s) { frames(static_cast<int>(std::lround(s * frame_rate()))); }

Object& SceneTest::find(const std::string& name) {
  Object* o = engine_->scene().find_any(name);
  if (!o) throw std::runtime_error("no object " + name);
  return *o;
}

EventSystem& SceneTest::pointers() { return *engine_->module<EventSystem>(); }

Vec2 SceneTest::centre(const std::string& name) {
  auto at = screen_center(find(name));
  if (!at) throw std::runtime_error(name + " is not on the screen");
  return *at;
}

void SceneTest::press(int pointer, Vec2 at) {
  pointers().pointer_down(pointer, at);
  frames(1);
}

void SceneTest::move(int pointer, Vec2 to) {
  pointers().pointer_move(pointer, to);
  frames(1);
}

void SceneTest::release(int pointer, Vec2 at) {
  pointers().pointer_up(pointer, at);
  frames(1);
}

// The centre is taken once, so the release lands where the press did even if the press moves the
// element.
void SceneTest::tap(const std::string& name) {
  Vec2 at = centre(name);
  press(0, at);
  release(0, at);
}

}  // namespace games::testing
