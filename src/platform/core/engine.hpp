#pragma once
// The frame loop: time, the scene, routines, scene loading and the modules.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine_module.hpp"
#include "platform/core/random.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/screen.hpp"
#include "platform/core/time.hpp"

namespace platform {

class Engine {
 public:
  explicit Engine(uint64_t seed = 1);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of this process (one at a time).
  static Engine& get();
  static Engine* current();

  Time& time() { return time_; }
  Random& random() { return random_; }
  Scene& scene() { return scene_; }
  RoutineScheduler& routines() { return routines_; }
  Screen& screen() { return screen_; }

  template <class T, class... A>
  T& add_module(A&&... args) {
    auto m = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *m;
    ref.engine_ = this;
    modules_.push_back(std::move(m));
    return ref;
  }
  template <class T>
  T* module() const {
    for (auto& m : modules_)
      if (auto* t = dynamic_cast<T*>(m.get())) return t;
    return nullptr;
  }

  // Loads at the end of the frame; several requests in one frame collapse into the last.
  void load_scene(std::string name);
  // Loads at once (start-up, tests, between frames); asked during a frame or a load, it
  // loads at the end of that frame (or the next one). An unknown name logs an error and keeps the scene.
  bool load_scene_now(const std::string& name);
  const std::optional<std::string>& pending_scene() const { return pending_scene_; }

  // One frame of real_dt real seconds.
  void frame(double real_dt);
  // Runs every component's on_application_quit, then asks the front end to stop.
  void quit();
  bool quit_requested() const { return quit_requested_; }

  // From the scene.
  void object_activation_changed(Object& o, bool active);
  void object_destroying(Object& o);
  void component_attached(Component& c);
  void component_destroying(Component& c);

 private:
  // Declared so that the scene goes first, then routines, then the modules it uses.
  Time time_;
  Random random_;
  Screen screen_;
  std::vector<std::unique_ptr<EngineModule>> modules_;
  RoutineScheduler routines_;
  Scene scene_;
  Engine* previous_;
  std::optional<std::string> pending_scene_;
  double fixed_accumulator_ = 0;
  bool step_before_first_update_ = false;
  bool walking_objects_ = false;
  bool quit_requested_ = false;
};

// Shorthands for components.
inline Engine& engine() { return Engine::get(); }
inline Time& game_time() { return Engine::get().time(); }

}  // namespace platform
