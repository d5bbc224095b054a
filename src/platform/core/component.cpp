/*
 * Reaches the transform, scene and engine through the component's object, which must be set before
 * these calls. Routine calls go to the engine's routines with this component passed along as their
 * owner.
 */
#include "platform/core/component.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"

namespace platform {

Transform& Component::transform() const { return object_->transform(); }
Scene& Component::scene() const { return object_->scene(); }

void Component::set_enabled(bool on) {
  if (on == enabled_) return;
  // Set before the scene is told, so code that the scene runs sees the new state.
  enabled_ = on;
  object_->scene().component_enabled_changed(*this, on);
}

bool Component::is_active_and_enabled() const { return enabled_ && object_->active_in_hierarchy(); }

RoutineRef Component::start_routine(std::string name, Routine routine) {
  // Tests the object alone: a disabled component on a visible object passes.
  if (!object_->active_in_hierarchy()) {
    log_warning("routine \"", name, "\" not started: ", object_->name(), " is hidden");
    return {};
  }
  return scene().engine().routines().start(this, std::move(name), std::move(routine));
}

void Component::stop_routine(std::string_view name) { scene().engine().routines().stop(this, name); }

void Component::stop_all_routines() { scene().engine().routines().stop_all(this); }

bool Component::routine_running(std::string_view name) const {
  return scene().engine().routines().is_running(this, name);
}

}  // namespace platform
