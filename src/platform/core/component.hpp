#pragma once
// A behaviour attached to an object. The engine calls its hooks; a component's
// enabled flag gates its per-frame hooks.

#include <string>
#include <string_view>

#include "platform/core/routine.hpp"

namespace platform {

class Object;
class Transform;
class Scene;
class Collider;
struct Collision;
class Collider2D;
struct Collision2D;

// Every component names its class, so tools can find it by name ("@main_menu").
#define COMPONENT_CLASS(name)                         \
 public:                                              \
  static constexpr const char* kClassName = #name;    \
  const char* class_name() const override { return kClassName; }

class Component {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  virtual const char* class_name() const = 0;

  Object& object() const { return *object_; }
  Transform& transform() const;
  Scene& scene() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  bool is_active_and_enabled() const;
  // Destroyed in this frame: gone from finds and hooks, removed at its end.
  bool destroying() const { return destroying_; }

  // Routines run on this component; hiding its object stops them, disabling it does not.
  RoutineRef start_routine(std::string name, Routine routine);
  RoutineRef start_routine(Routine routine) { return start_routine("", std::move(routine)); }
  void stop_routine(std::string_view name);
  void stop_all_routines();
  bool routine_running(std::string_view name) const;

  // Lifecycle.
  virtual void awake() {}
  virtual void on_enable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void fixed_update() {}
  virtual void late_update() {}
  virtual void on_disable() {}
  virtual void on_destroy() {}
  virtual void on_application_quit() {}

  // Contacts (3D and 2D), with the other object's collider.
  virtual void on_trigger_enter(Collider&) {}
  virtual void on_trigger_stay(Collider&) {}
  virtual void on_trigger_exit(Collider&) {}
  virtual void on_collision_enter(const Collision&) {}
  virtual void on_collision_stay(const Collision&) {}
  virtual void on_collision_exit(const Collision&) {}
  virtual void on_trigger_enter_2d(Collider2D&) {}
  virtual void on_trigger_stay_2d(Collider2D&) {}
  virtual void on_trigger_exit_2d(Collider2D&) {}
  virtual void on_collision_enter_2d(const Collision2D&) {}
  virtual void on_collision_stay_2d(const Collision2D&) {}
  virtual void on_collision_exit_2d(const Collision2D&) {}

  // A renderer of this object came into or left every camera's view.
  virtual void on_became_visible() {}
  virtual void on_became_invisible() {}

 protected:
  Component() = default;

 private:
  friend class Object;
  friend class Scene;
  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // on_enable delivered and not yet matched by on_disable
  bool started_ = false;
  bool start_queued_ = false;
  bool destroying_ = false;
};

}  // namespace platform
