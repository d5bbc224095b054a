/*
 * Drives the game from frame to frame. frame() moves the clock, delivers starts, runs the due
 * fixed steps, then update, routines, late update and the module phases, and only then removes
 * destroyed objects and changes scene. walking_objects_ is set while objects are being iterated,
 * so a load asked for by a hook becomes a request in pending_scene_. Notifications from the scene
 * pass to the modules in the order they were added.
 */
#include "platform/core/engine.hpp"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/core/log.hpp"
#include "platform/core/scene_registry.hpp"

namespace platform {
namespace {
Engine* g_current = nullptr;
// Game time of one frame never exceeds what the fixed steps can follow.
constexpr double kMaxFrameDelta = Time::kFixedDelta * Time::kMaxFixedStepsPerFrame;
}  // namespace

// The engine becomes current only in the body, once its members, the scene included, are built.
Engine::Engine(uint64_t seed) : random_(seed), routines_(time_), scene_(*this), previous_(g_current) {
  g_current = this;
}

Engine::~Engine() {
  // Routines reference components: end them before the objects go.
  routines_.clear();
  // An engine made inside another one's life (a test's) hands the process back to it.
  if (g_current == this) g_current = previous_;
}

Engine& Engine::get() {
  if (!g_current) {
    log_error("no engine is running");
    std::abort();
  }
  return *g_current;
}
Engine* Engine::current() { return g_current; }

void Engine::load_scene(std::string name) { pending_scene_ = std::move(name); }

bool Engine::load_scene_now(const std::string& name) {
  const SceneBuilder* builder = SceneRegistry::instance().find(name);
  if (!builder) {
    log_error("no scene is registered under the name \"", name, "\"; staying in \"", scene_.name(), "\"");
    return false;
  }
  // The name is checked first, so an unknown one fails here even during a frame.
  if (walking_objects_) {  // a frame or another load is going through the objects
    pending_scene_ = name;
    return true;
  }
  walking_objects_ = true;
  for (auto& m : modules_) m->scene_unloading();
  scene_.unload();
  scene_.begin_build(name);
  (*builder)(scene_);
  scene_.end_build();
  step_before_first_update_ = true;
  for (auto& m : modules_) m->scene_loaded();
  walking_objects_ = false;
  return true;
}

void Engine::frame(double real_dt) {
  walking_objects_ = true;
  time_.frame_count++;
  time_.unscaled_delta = real_dt;
  time_.unscaled_time += real_dt;
  // Only game time is scaled and capped; the unscaled clock keeps the full real_dt.
  time_.frame_delta = std::min(real_dt * time_.time_scale, kMaxFrameDelta);
  time_.time += time_.frame_delta;

  scene_.run_pending_starts();

  fixed_accumulator_ += time_.frame_delta;
  // A new scene gets a physics step before its first update, unless game time stands still.
  bool halted = time_.frame_delta <= 0;
  // The exchange clears the flag even when time is halted. An accumulator below one step is raised
  // to exactly one.
  if (std::exchange(step_before_first_update_, false) && !halted)
    fixed_accumulator_ = std::max(fixed_accumulator_, Time::kFixedDelta);
  // The 1e-9 forgives rounding that leaves the accumulator a hair under a full step.
  for (int steps = 0; !halted && steps < Time::kMaxFixedStepsPerFrame &&
                      fixed_accumulator_ + 1e-9 >= Time::kFixedDelta;
       ++steps) {
    fixed_accumulator_ -= Time::kFixedDelta;
    time_.fixed_time += Time::kFixedDelta;
    time_.in_fixed_step = true;
    scene_.run_fixed_update();
    for (auto& m : modules_) m->fixed_step(Time::kFixedDelta);
    time_.in_fixed_step = false;
  }
  // Time the capped loop could not follow is dropped beyond one step, so it cannot pile up over
  // slow frames.
  fixed_accumulator_ = std::min(fixed_accumulator_, Time::kFixedDelta);

  for (auto& m : modules_) m->pointer_phase();
  // Catches starts queued during the fixed steps and pointer phase, before update runs.
  scene_.run_pending_starts();
  scene_.run_update();
  routines_.resume_due();
  scene_.run_late_update();
  for (auto& m : modules_) m->animate_phase();
  for (auto& m : modules_) m->render_phase();

  scene_.apply_destroys();
  // Must be cleared before the load below, which would otherwise only queue itself again.
  walking_objects_ = false;
  if (pending_scene_) {
    // Taken out and reset before loading, so a request made by the new scene's hooks survives
    // until the next frame.
    std::string name = std::move(*pending_scene_);
    pending_scene_.reset();
    load_scene_now(name);
  }
}

void Engine::quit() {
  if (quit_requested_) return;
  // Set before the hooks run, so a hook that calls quit() returns at once.
  quit_requested_ = true;
  scene_.application_quit();
}

void Engine::object_activation_changed(Object& o, bool active) {
  for (auto& m : modules_) m->object_activation_changed(o, active);
}

void Engine::object_destroying(Object& o) {
  for (auto& m : modules_) m->object_destroying(o);
}

void Engine::component_attached(Component& c) {
  for (auto& m : modules_) m->component_attached(c);
}

void Engine::component_destroying(Component& c) {
  for (auto& m : modules_) m->component_destroying(c);
}

}  // namespace platform
