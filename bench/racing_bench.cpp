// One frame of a kart race on the first course as the headless app runs it:
// player 1 holds the wheel and steers, the computer drives the other kart;
// the catch-up forces, the engine sounds, the follow cameras, the UI and the
// physics of both karts among the course's walls and triggers.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/app/options.hpp"
#include "platform/app/runtime.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/screen_space.hpp"
#include "shell/variable.hpp"

namespace platform {
namespace {

void frames(Engine& engine, int n) {
  for (int i = 0; i < n; ++i) engine.frame(1.0 / 60);
}

void press(Engine& engine, int pointer, Vec2 at) {
  engine.module<EventSystem>()->pointer_down(pointer, at);
  frames(engine, 1);
}

void BM_KartRaceFrame(benchmark::State& state) {
  const auto prefs = std::filesystem::temp_directory_path() / "kart-bench-prefs.json";
  shell::variable::VSCOM = true;
  Engine engine(1);
  AppOptions options;
  options.headless = true;
  options.prefs_path = prefs.string();
  install_platform_modules(engine, options);
  engine.load_scene_now("cart3Dver1.0");
  frames(engine, 40);
  Vec2 mode = *screen_center(*engine.scene().find("button1"));
  press(engine, 0, mode);
  engine.module<EventSystem>()->pointer_up(0, mode);
  frames(engine, 12 * 60 + 40);  // past "Go"
  Vec2 wheel = *screen_center(*engine.scene().find("handl"));
  press(engine, 1, wheel);
  engine.module<EventSystem>()->pointer_move(1, wheel + Vec2{120, 0});
  frames(engine, 60);
  for (auto _ : state) engine.frame(1.0 / 60);
  shell::variable::VSCOM = false;
  std::filesystem::remove(prefs);
}

// Within the race: 2,000 frames are about 33 s of it.
BENCHMARK(BM_KartRaceFrame)->Unit(benchmark::kMicrosecond)->Iterations(2000)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace platform
