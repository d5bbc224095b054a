// The window front end: the first scene is created knowing the window's size.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/app/options.hpp"
#include "platform/app/window_backend.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/render/gl_window.hpp"

namespace platform {
namespace {

class ScreenProbe : public Component {
  COMPONENT_CLASS(ScreenProbe)
 public:
  // Static, so the test can read it without a handle to the object the scene builder makes.
  inline static Screen seen{};
  void awake() override { seen = engine().screen(); }
};

REGISTER_SCENE("screenProbe", [](Scene& scene) { scene.create("probe").add_component<ScreenProbe>(); });

TEST(WindowBackend, FirstSceneIsCreatedWithTheWindowsSize) {
  // A small trial window tells whether this machine can open one at all; without it the test is
  // skipped, not failed.
  if (!GlWindow::open({.title = "probe", .width = 64, .height = 64})) GTEST_SKIP() << "no display with OpenGL 3.3";
  const auto shot = std::filesystem::temp_directory_path() / "window-backend-probe.png";
  AppOptions options;
  options.scene = "screenProbe";
  options.window_width = 300;
  options.window_height = 500;
  options.screenshot = shot.string();
  options.frames = 1;
  Engine engine;
  ASSERT_EQ(run_window(engine, options), 0);
  EXPECT_EQ(ScreenProbe::seen.width, engine.screen().width);
  EXPECT_EQ(ScreenProbe::seen.height, engine.screen().height);
  // The probe starts out holding a default Screen, so this catches an awake that never ran or ran
  // before the window's size was known. The checks above compare with the engine's screen and not
  // with 300 by 500, as a window may end up at another size.
  EXPECT_NE(ScreenProbe::seen.height, Screen{}.height);
  std::filesystem::remove(shot);
}

}  // namespace
}  // namespace platform
