// One headless frame of a game in play (the scenario runner's virtual clock,
// visibility hooks instead of drawing): Baseball's two cameras and 3D field
// beside the card table of Speed.
#include <benchmark/benchmark.h>

#include "played_scene.hpp"

namespace bench {
namespace {

void headless_frame(benchmark::State& state, const ScenePlay& play) {
  PlayedScene scene(play, true);
  if (auto error = scene.start()) {
    state.SkipWithError(error->c_str());
    return;
  }
  for (auto _ : state) scene.frame();
}

BENCHMARK_CAPTURE(headless_frame, speed, kSpeed)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(headless_frame, baseball, kBaseball)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(headless_frame, baseballPC, kBaseballPC)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(headless_frame, kartRace, kKartRace)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
