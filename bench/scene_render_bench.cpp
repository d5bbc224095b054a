// Every built scene drawn at 1080x1920 in a real window (run under xvfb-run for
// the software-rendered figure): the frame time, and the fragments shaded per
// screen pixel as the GL itself counts them, which does not depend on the
// machine's speed.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "platform/render/gl.hpp"
#include "platform/render/gl_window.hpp"
#include "platform/render/renderer.hpp"
#include "played_scene.hpp"

namespace bench {
namespace {

using platform::GlWindow;

// Asks for the names one by one, as a core profile has no single extension string, and compares
// them whole. A GL context must be current.
bool has_extension(const char* name) {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i)
    if (std::string(reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)))) == name)
      return true;
  return false;
}

// Counts what the frames between begin and end drew.
class FragmentCounter {
 public:
  // Needs the window's context, so it can be created only after the window is open. Without the
  // extension the invocation query is never begun, ended or read.
  FragmentCounter() : shader_counts_(has_extension("GL_ARB_pipeline_statistics_query")) {
    glGenQueries(3, ids_);
  }
  ~FragmentCounter() { glDeleteQueries(3, ids_); }
  // Each slot keeps one target for good, since GL refuses a query object on another target than
  // its first: 0 for samples, 1 for shader invocations, 2 for primitives.
  void begin() {
    glBeginQuery(GL_SAMPLES_PASSED, ids_[0]);
    glBeginQuery(GL_PRIMITIVES_GENERATED, ids_[2]);
    if (shader_counts_) glBeginQuery(kFragmentShaderInvocations, ids_[1]);
  }
  void end() {
    glEndQuery(GL_SAMPLES_PASSED);
    glEndQuery(GL_PRIMITIVES_GENERATED);
    if (shader_counts_) glEndQuery(kFragmentShaderInvocations);
    // Totals grow over all frames; the caller divides them.
    samples_ += result(ids_[0]);
    triangles_ += result(ids_[2]);
    if (shader_counts_) invocations_ += result(ids_[1]);
  }
  bool counts_shader_invocations() const { return shader_counts_; }
  double samples() const { return static_cast<double>(samples_); }
  double invocations() const { return static_cast<double>(invocations_); }
  double triangles() const { return static_cast<double>(triangles_); }

 private:
  static constexpr GLenum kFragmentShaderInvocations = 0x82F4;
  static GLuint64 result(GLuint id) {
    GLuint64 n = 0;
    // Asking for the result blocks until the GPU has it, so end() waits for the frame's drawing.
    glGetQueryObjectui64v(id, GL_QUERY_RESULT, &n);
    return n;
  }
  bool shader_counts_;
  GLuint ids_[3] = {};
  GLuint64 samples_ = 0, invocations_ = 0, triangles_ = 0;
};

void rendered_frame(benchmark::State& state, const ScenePlay& play) {
  std::optional<GlWindow> window = GlWindow::open({.title = "bench", .width = 1080, .height = 1920});
  if (!window) {
    state.SkipWithError("no OpenGL window (run under xvfb-run)");
    return;
  }
  // Not headless, and declared after the window so that the engine goes first at the end.
  PlayedScene scene(play, false);
  platform::Engine& engine = scene.engine();
  // The real size and the renderer are in place before the scene loads, so the script already
  // plays on a drawn screen.
  engine.screen() = {window->drawable_width(), window->drawable_height()};
  engine.add_module<platform::Renderer>();
  // Swaps after each scripted frame, as the timed loop does. The counter is created later, so
  // play-in is not counted.
  if (auto error = scene.start([&] { window->swap(); })) {
    state.SkipWithError(error->c_str());
    return;
  }
  FragmentCounter counter;
  int64_t frames = 0;
  for (auto _ : state) {
    counter.begin();
    scene.frame();
    counter.end();
    glFinish();
    window->swap();
    ++frames;
  }
  // Multiplying as doubles avoids int overflow, which 2,073,600 pixels a frame would reach after
  // 1,035 frames. Over 10 frames, 31,104,000 samples give 31,104,000 / 20,736,000 = 1.5 per pixel.
  double pixels = static_cast<double>(engine.screen().width) * engine.screen().height * static_cast<double>(frames);
  state.counters["samples_per_pixel"] = counter.samples() / pixels;
  // Left out where the driver cannot count, so that a zero is not mistaken for a measurement.
  if (counter.counts_shader_invocations()) state.counters["shaded_per_pixel"] = counter.invocations() / pixels;
  state.counters["triangles"] = counter.triangles() / static_cast<double>(frames);
}

// The first argument becomes the suffix of the reported name, as in rendered_frame/jumpGolf.
#define SCENE_RENDER(name, play) \
  BENCHMARK_CAPTURE(rendered_frame, name, play)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0)

SCENE_RENDER(mainMenu, kMainMenu);
SCENE_RENDER(baseball, kBaseball);
SCENE_RENDER(baseballPC, kBaseballPC);
SCENE_RENDER(speed, kSpeed);
SCENE_RENDER(puzzle, kPuzzle);
SCENE_RENDER(reflexes, kReflexes);
SCENE_RENDER(kartRace, kKartRace);
SCENE_RENDER(courtTennis, kCourtTennis);
SCENE_RENDER(basketTennis, kBasketTennis);
SCENE_RENDER(miniGolf, kMiniGolf);
SCENE_RENDER(shootingDuel, kShootingDuel);
SCENE_RENDER(slingshotTug, kSlingshotTug);
SCENE_RENDER(paddleBall, kPaddleBall);
SCENE_RENDER(jumpGolf, kJumpGolf);
SCENE_RENDER(onshotGolf, kOnshotGolf);
SCENE_RENDER(topDownRace, kTopDownRace);
SCENE_RENDER(parkour, kParkour);
SCENE_RENDER(humanFigure, kHumanFigure);

}  // namespace
}  // namespace bench
