#pragma once
// A small engine per test, components that write their hooks into a log, and
// scenes built from lambdas.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene_registry.hpp"

namespace platform::testing {

using Lines = std::vector<std::string>;

// Logs "<id>.<hook>" for every lifecycle hook; an action set for a hook runs after its line.
class Recorder : public Component {
  COMPONENT_CLASS(Recorder)

 public:
  Recorder(Lines& log, std::string id) : log_(log), id_(std::move(id)) {}

  std::map<std::string, std::function<void()>> actions;

  void awake() override { hook("awake"); }
  void on_enable() override { hook("on_enable"); }
  void start() override { hook("start"); }
  void fixed_update() override { hook("fixed_update"); }
  void update() override { hook("update"); }
  void late_update() override { hook("late_update"); }
  void on_disable() override { hook("on_disable"); }
  void on_destroy() override { hook("on_destroy"); }

 private:
  void hook(const std::string& name) {
    log_.push_back(id_ + "." + name);
    if (auto it = actions.find(name); it != actions.end()) it->second();
  }
  Lines& log_;
  std::string id_;
};

// A component with no hooks of its own, to run routines on.
class Host : public Component {
  COMPONENT_CLASS(Host)
};

// Logs the frame phases that modules own.
class PhaseLogger : public EngineModule {
 public:
  explicit PhaseLogger(Lines& log) : log_(log) {}
  void fixed_step(double) override { log_.push_back("physics_step"); }
  void pointer_phase() override { log_.push_back("pointer_phase"); }
  void animate_phase() override { log_.push_back("animate_phase"); }
  void render_phase() override { log_.push_back("render_phase"); }
  void scene_unloading() override { log_.push_back("scene_unloading"); }
  void scene_loaded() override { log_.push_back("scene_loaded"); }

 private:
  Lines& log_;
};

// Registers the builder under a fresh name and returns the name.
inline std::string add_scene(SceneBuilder build) {
  static int count = 0;
  std::string name = "core_test_scene_" + std::to_string(++count);
  SceneRegistry::instance().add(name, std::move(build));
  return name;
}

// The current frame number as a log suffix (appended: GCC 12 at -O3 misreads "@" + string).
inline std::string at_frame() { return std::string("@").append(std::to_string(engine().time().frame_count)); }

class CoreTest : public ::testing::Test {
 protected:
  CoreTest() {
    previous_sink_ = set_log_sink([this](LogLevel level, std::string_view text) {
      if (level == LogLevel::error) errors.emplace_back(text);
    });
  }
  ~CoreTest() override { set_log_sink(previous_sink_); }

  void load(SceneBuilder build) { ASSERT_TRUE(engine.load_scene_now(add_scene(std::move(build)))); }

  void frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) engine.frame(dt);
  }
  Scene& scene() { return engine.scene(); }

  Engine engine;
  Lines log;
  Lines errors;

 private:
  LogSink previous_sink_;
};

}  // namespace platform::testing
