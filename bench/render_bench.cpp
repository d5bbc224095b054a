// One frame of 200 mesh renderers and 100 labels at 1080x1920 (run under
// xvfb-run for the software-rendered figure).
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "platform/core/engine.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/gl.hpp"
#include "platform/render/gl_window.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/renderer.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace {

using namespace platform;

void build_scene(Scene& scene) {
  Object& cam = scene.create("Main Camera");
  cam.set_tag(Camera::kMainCameraTag);
  cam.transform().set_position({0, 8, -22});
  cam.transform().set_euler_angles({20, 0, 0});
  cam.add_component<Camera>();
  const MeshShape shapes[] = {MeshShape::box, MeshShape::sphere, MeshShape::cylinder, MeshShape::capsule};
  for (int i = 0; i < 200; ++i) {
    Object& o = scene.create("mesh" + std::to_string(i));
    // Ten rows of twenty, x from -9.5 to 9.5 and z from 0 to 13.5: mesh 45 stands at x = 5 - 9.5 =
    // -4.5, z = 2 * 1.5 = 3.
    o.transform().set_position({static_cast<float>(i % 20) - 9.5f, 0, static_cast<float>(i / 20) * 1.5f});
    o.transform().set_euler_angles({0, static_cast<float>(i * 7), 0});
    // Shape, red and green repeat every 4, 5 and 3 meshes, so a full combination returns only
    // after 60.
    o.add_component<MeshRenderer>(shapes[i % 4], Color{(i % 5) / 4.0f, (i % 3) / 2.0f, 0.6f, 1});
  }
  Object& canvas = scene.create("Canvas");
  canvas.add_component<Canvas>();
  for (int i = 0; i < 100; ++i) {
    Object& o = scene.create("label" + std::to_string(i), &canvas);
    auto& rect = o.add_component<RectTransform>();
    rect.set_size({260, 60});
    // Four columns 270 apart and 25 rows 70 apart leave gaps of 10 around the 260 by 60 labels:
    // label 99 lands at 3 * 270 - 405 = 405, 24 * 70 - 880 = 800.
    rect.set_anchored_position({static_cast<float>(i % 4) * 270 - 405, static_cast<float>(i / 4) * 70 - 880});
    auto& text = o.add_component<Text>();
    // The number makes each string different, so no two labels share a text.
    text.text = i % 2 ? "Score " + std::to_string(i) : "野球 テニス " + std::to_string(i);
    text.font_size = 36;
    text.color = {1, 1, 1, 1};
  }
}

void BM_RenderFrame(benchmark::State& state) {
  std::optional<GlWindow> window = GlWindow::open({.title = "bench", .width = 1080, .height = 1920});
  if (!window) {
    state.SkipWithError("no OpenGL window (run under xvfb-run)");
    return;
  }
  // Declared after the window, the engine is destroyed before it, while the GL context still
  // exists.
  Engine engine;
  // The drawable size is what the window really got, which may differ from the size asked for.
  engine.screen() = {window->drawable_width(), window->drawable_height()};
  engine.add_module<Renderer>();
  build_scene(engine.scene());
  engine.frame(1.0 / 60);  // labels are rasterised once, outside the timing
  for (auto _ : state) {
    engine.frame(1.0 / 60);
    // GL calls may return before the work is done; waiting here charges each frame with its own
    // drawing.
    glFinish();
    window->swap();
  }
}
// Wall-clock time also covers waiting for the GPU, which the thread's CPU time could miss.
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
