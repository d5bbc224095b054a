// One frame of the engine core: 1,000 objects whose components do a little work
// in update, and 200 routines waiting frames or seconds.

#include <benchmark/benchmark.h>

#include "platform/core/engine.hpp"
#include "platform/core/scene_registry.hpp"

namespace platform {
namespace {

// Each update reads the local position, adds speed times the frame's delta to x and writes it
// back. A drifter with speed 0 does the same reads and writes as the others.
class Drifter : public Component {
  COMPONENT_CLASS(Drifter)

 public:
  float speed = 1;
  int wakes = 0;
  void update() override {
    Vec3 p = transform().local_position();
    p.x += speed * static_cast<float>(game_time().delta_time());
    transform().set_local_position(p);
  }
};

// The loop never returns, so the routine keeps waiting for the whole run. It holds d by reference,
// and d must outlast it.
Routine every_frames(Drifter& d, int frames) {
  while (true) {
    co_await wait_frames(frames);
    ++d.wakes;
  }
}

Routine every_seconds(Drifter& d, double seconds) {
  while (true) {
    co_await wait_seconds(seconds);
    ++d.wakes;
  }
}

void build_crowd(Scene& scene) {
  for (int i = 0; i < 1000; ++i) {
    Object& o = scene.create("drifter" + std::to_string(i));
    o.add_component<Drifter>().speed = static_cast<float>(i % 7);
  }
}
// Runs during static initialisation; the name must match the one BM_CoreFrame loads.
const SceneRegistration kCrowd("bench_crowd", build_crowd);

void BM_CoreFrame(benchmark::State& state) {
  Engine engine;
  engine.load_scene_now("bench_crowd");
  engine.frame(1.0 / 60);  // starts
  auto drifters = engine.scene().find_components<Drifter>();
  for (int i = 0; i < 200; ++i) {
    Drifter& d = *drifters[static_cast<size_t>(i)];
    // Odd indices wait frames, even ones seconds: 7 waits 1 + 7 % 5 = 3 frames, 6 waits 0.05 * (1
    // + 6 % 4) = 0.15 s, about 9 frames.
    if (i % 2)
      d.start_routine("frames", every_frames(d, 1 + i % 5));
    else
      d.start_routine("seconds", every_seconds(d, 0.05 * (1 + i % 4)));
  }
  for (auto _ : state) engine.frame(1.0 / 60);
  benchmark::DoNotOptimize(drifters[0]->wakes);
  state.counters["routines"] = static_cast<double>(engine.routines().running_count());
}
BENCHMARK(BM_CoreFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace platform
