/*
 * Runs real frames into an OpenGL window and hands the resulting pixels to the tests. SetUp opens
 * the window first, then builds the engine with the window's drawable size and adds the renderer.
 * The render calls copy the finished frame into image_, and the pixel lookups read that copy, so a
 * test has to render before it looks at a pixel.
 */
#pragma once
// A small real window with a GL context and an engine that draws into it.

#include <gtest/gtest.h>

#include <optional>

#include "platform/core/engine.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/gl.hpp"
#include "platform/render/gl_window.hpp"
#include "platform/render/renderer.hpp"

namespace platform::testing {

struct Rgb {
  int r, g, b;
};

class GlFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 240, kHeight = 400;

  void SetUp() override {
    window_ = GlWindow::open({.title = "render test", .width = kWidth, .height = kHeight});
    // The skip leaves this SetUp early with engine_ empty and renderer_ null. A derived SetUp
    // still goes on, so it must test IsSkipped() before it touches the scene.
    if (!window_) GTEST_SKIP() << "no display with OpenGL 3.3 (run under xvfb-run)";
    engine_.emplace();
    // The drawable size can differ from the size asked for, so tests should measure with width()
    // and height().
    engine_->screen() = {window_->drawable_width(), window_->drawable_height()};
    renderer_ = &engine_->add_module<Renderer>();
  }
  // Destroys the engine and its renderer while the window still exists.
  void TearDown() override { engine_.reset(); }

  Engine& engine() { return *engine_; }
  Scene& scene() { return engine_->scene(); }
  int width() { return engine_->screen().width; }
  int height() { return engine_->screen().height; }

  Camera& add_camera(const char* name, Vec3 position, Color background) {
    Object& o = scene().create(name);
    o.transform().set_position(position);
    Camera& c = o.add_component<Camera>();
    c.background = background;
    return c;
  }
  // Draws frames and reads the last one back.
  const PixelImage& render(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      engine_->frame(1.0 / 60);
      if (i + 1 < frames) window_->swap();
    }
    // Read before the swap, since the back buffer's contents are undefined after it.
    image_ = window_->read_pixels();
    window_->swap();
    // Refers to image_, which the next render overwrites.
    return image_;
  }
  // What the GL drew in one frame, counted by the GL itself.
  struct Counts {
    // 1 means one sample per pixel on average; overdraw raises it.
    double fragments_per_pixel;  // that passed the depth test
    GLuint64 triangles;
  };
  Counts render_counted() {
    GLuint queries[2];
    glGenQueries(2, queries);
    // The two queries have different targets, so they can run together around the same frame.
    glBeginQuery(GL_SAMPLES_PASSED, queries[0]);
    glBeginQuery(GL_PRIMITIVES_GENERATED, queries[1]);
    engine_->frame(1.0 / 60);
    glEndQuery(GL_SAMPLES_PASSED);
    glEndQuery(GL_PRIMITIVES_GENERATED);
    GLuint64 samples = 0, triangles = 0;
    // Asking for the result waits until the GL has finished counting.
    glGetQueryObjectui64v(queries[0], GL_QUERY_RESULT, &samples);
    glGetQueryObjectui64v(queries[1], GL_QUERY_RESULT, &triangles);
    glDeleteQueries(2, queries);
    image_ = window_->read_pixels();
    window_->swap();
    return {static_cast<double>(samples) / (static_cast<double>(width()) * height()), triangles};
  }
  // Pixel at screen point (x, y) from the bottom-left.
  Rgb pixel(int x, int y) const {
    const uint8_t* p = image_.at(x, y);
    return {p[0], p[1], p[2]};
  }
  Rgb pixel_at(float fx, float fy) const {
    // Scaled by size - 1, so that 1.0 gives the last pixel and not one past it: 0.5 of 240 gives
    // 119.
    return pixel(static_cast<int>(fx * (image_.width - 1)), static_cast<int>(fy * (image_.height - 1)));
  }

  const PixelImage& window_pixels() const { return image_; }
  Renderer* renderer_ = nullptr;

 private:
  std::optional<GlWindow> window_;
  std::optional<Engine> engine_;
  PixelImage image_;
};

// Channels dominate: the strongest is well above the other two.
inline bool reddish(Rgb c) { return c.r > 120 && c.g < 80 && c.b < 80; }
inline bool greenish(Rgb c) { return c.g > 120 && c.r < 80 && c.b < 80; }
inline bool bluish(Rgb c) { return c.b > 120 && c.r < 80 && c.g < 80; }
inline bool near(Rgb c, Rgb want, int tol = 6) {
  return std::abs(c.r - want.r) <= tol && std::abs(c.g - want.g) <= tol && std::abs(c.b - want.b) <= tol;
}

inline std::ostream& operator<<(std::ostream& os, Rgb c) {
  return os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

}  // namespace platform::testing
