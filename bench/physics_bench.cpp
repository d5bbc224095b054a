// Step cost of the 3D world: 100 dynamic balls bouncing about a walled box through
// 20 triggers, every body awake.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/colliders.hpp"
#include "platform/physics3d/physics_world_3d.hpp"
#include "platform/physics3d/rigidbody.hpp"

namespace {

using namespace platform;

// No Rigidbody is added, so the box stays where it is put, wall and trigger alike.
void add_box(Engine& e, const std::string& name, Vec3 at, Vec3 size, bool trigger, const PhysicMaterial& m) {
  Object& o = e.scene().create(name);
  o.transform().set_position(at);
  auto& box = o.add_component<BoxCollider>();
  box.set_size(size);
  box.set_trigger(trigger);
  box.set_material(m);
}

void BM_Step100BodiesAnd20Triggers(benchmark::State& state) {
  Engine engine;
  auto& world = engine.add_module<PhysicsWorld3D>();
  // Without gravity the balls do not gather on the floor.
  world.set_gravity({});
  PhysicMaterial bouncy{1, 0, 0, MaterialCombine::maximum, MaterialCombine::minimum};
  // Walls are centred 20 units out and are 1 thick, so their inner faces stand at 19.5.
  const float half = 20;
  add_box(engine, "floor", {0, -half, 0}, {2 * half, 1, 2 * half}, false, bouncy);
  add_box(engine, "top", {0, half, 0}, {2 * half, 1, 2 * half}, false, bouncy);
  add_box(engine, "left", {-half, 0, 0}, {1, 2 * half, 2 * half}, false, bouncy);
  add_box(engine, "right", {half, 0, 0}, {1, 2 * half, 2 * half}, false, bouncy);
  add_box(engine, "back", {0, 0, -half}, {2 * half, 2 * half, 1}, false, bouncy);
  add_box(engine, "front", {0, 0, half}, {2 * half, 2 * half, 1}, false, bouncy);
  // Slabs 0.5 thick, 1.5 apart, from x = -15 to -15 + 1.5 * 19 = 13.5: a ball moving along x keeps
  // entering and leaving them.
  for (int i = 0; i < 20; ++i)
    add_box(engine, "zone" + std::to_string(i), {-15.0f + 1.5f * i, 0, 0}, {0.5f, 30, 30}, true, bouncy);
  Random& random = engine.random();
  for (int i = 0; i < 100; ++i) {
    Object& o = engine.scene().create("ball" + std::to_string(i));
    // A 10 by 10 grid with a random z: ball 37 starts at x = -15 + 21 = 6, y = -15 + 9 = -6. The
    // spacing of 3 keeps centres apart whatever z is drawn.
    o.transform().set_position({-15.0f + 3 * (i % 10), -15.0f + 3 * (i / 10), random.range(-10.0f, 10.0f)});
    o.add_component<SphereCollider>().set_material(bouncy);
    auto& body = o.add_component<Rigidbody>();
    body.set_velocity({random.range(-20.0f, 20.0f), random.range(-20.0f, 20.0f), random.range(-20.0f, 20.0f)});
  }
  // 50 * 0.02 = 1 simulated second runs untimed, so the balls have left their grid before
  // measuring starts.
  for (int i = 0; i < 50; ++i) world.simulate(0.02f);
  for (auto _ : state) world.simulate(0.02f);
}

BENCHMARK(BM_Step100BodiesAnd20Triggers)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
