/*
 * Restarts the engine in a known state and drives its interface by element name. A restart resets
 * the process-wide variables but keeps the preferences file, so only stored values carry over.
 */
#include "shell_fixture.hpp"

#include "platform/core/object.hpp"
#include "shell/anim_on_enable.hpp"
#include "shell/langini.hpp"
#include "shell/main_menu.hpp"
#include "shell/variable.hpp"

namespace shell::testing {

void ShellTest::start_engine() {
  // The old engine goes first, so its teardown cannot disturb the values reset below.
  engine_.reset();
  variable::VSCOM = variable::TIMESTOP = variable::tutorialOn = false;
  Langini::Lang = 0;
  main_menu::ADSSTOPTIME = main_menu::AdBackGroundTime = 0;
  main_menu::AdBackGroundRecorded = false;
  animOnEnable::startBlackbool = true;
  engine_ = std::make_unique<platform::Engine>(1);
  platform::AppOptions options;
  options.headless = true;
  options.prefs_path = (folder_ / "prefs.json").string();
  platform::install_platform_modules(*engine_, options);
}

platform::Object& ShellTest::find(const std::string& name) {
  platform::Object* o = engine_->scene().find(name);
  if (!o) throw std::runtime_error("no active object " + name);
  return *o;
}

// The point is taken once, before the press, so an element that moves meanwhile still gets its
// release there. Press and release each get a frame of their own.
void ShellTest::tap(const std::string& name) {
  platform::Vec2 at = *platform::screen_center(find(name));
  auto* events = engine_->module<platform::EventSystem>();
  events->pointer_down(0, at);
  frames(1);
  events->pointer_up(0, at);
  frames(1);
}

}  // namespace shell::testing
