#pragma once
// A service the frame loop drives at fixed points (physics, pointer events,
// tweens, drawing). Modules know the engine; the engine knows only this interface.

namespace platform {

class Engine;
class Object;
class Component;

class EngineModule {
 public:
  virtual ~EngineModule() = default;
  // After every component's fixed_update of one fixed step.
  virtual void fixed_step(double /*dt*/) {}
  // Between the fixed steps and update.
  virtual void pointer_phase() {}
  // After late_update: tweens and frame-counted animations.
  virtual void animate_phase() {}
  virtual void render_phase() {}
  virtual void object_activation_changed(Object&, bool /*active*/) {}
  virtual void object_destroying(Object&) {}
  // Once the component is on its object, before its awake.
  virtual void component_attached(Component&) {}
  virtual void component_destroying(Component&) {}
  // Before the old scene's objects go; after the new scene's awake and on_enable.
  virtual void scene_unloading() {}
  virtual void scene_loaded() {}

 protected:
  friend class Engine;
  Engine* engine_ = nullptr;
};

}  // namespace platform
