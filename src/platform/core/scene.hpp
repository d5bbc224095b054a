#pragma once
// The objects of the loaded scene and of the survivors of earlier loads, in
// creation order, and their lifecycle.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.hpp"

namespace platform {

class Engine;

class Scene {
 public:
  explicit Scene(Engine& engine) : engine_(engine) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& engine() const { return engine_; }
  const std::string& name() const { return name_; }

  // A new object; a root when parent is null.
  Object& create(std::string name, Object* parent = nullptr);
  // Takes effect at the end of the frame (on_disable, on_destroy, removal); the object and
  // its children leave updates and finds at once.
  void destroy(Object& object);
  void destroy(Component& component);

  // Active objects only, first in creation order. A name with '/' is a path:
  // the last part names the object, each part before it names the parent of the next.
  Object* find(std::string_view name) const;
  Object* find_with_tag(std::string_view tag) const;
  std::vector<Object*> find_all_with_tag(std::string_view tag) const;
  // Hidden objects too.
  Object* find_any(std::string_view name) const;
  template <class T>
  std::vector<T*> find_components() const {
    std::vector<T*> out;
    for (auto& o : objects_)
      if (o->active_in_hierarchy() && !o->destroying())
        for (T* t : o->get_components<T>()) out.push_back(t);
    return out;
  }
  const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
  std::vector<Object*> roots() const;

  // Engine side.
  void begin_build(std::string name);
  void end_build();
  void unload();
  void run_pending_starts();
  void run_fixed_update();
  void run_update();
  void run_late_update();
  void apply_destroys();
  void application_quit();

  // Object side.
  bool building() const { return building_; }
  void activation_changed(Object& object, bool active);
  void component_attached(Component& component);
  void component_enabled_changed(Component& component, bool on);

 private:
  template <class F>
  void for_each_running(F&& f);
  void activate_component(Component& c);
  void activate_tree(Object& o);
  void deliver_enable(Component& c);
  void deliver_disable(Component& c);
  void retire(Component& c);
  bool built_in_this_load(const Object& o) const { return o.id_ >= build_first_id_; }
  void destroy_now(std::vector<Object*> doomed, std::vector<Component*> doomed_components);

  Engine& engine_;
  std::string name_;
  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Component*> pending_start_;
  std::vector<Object*> destroy_queue_;
  std::vector<Component*> component_destroy_queue_;
  // Components the builder adds to survivors; they wake with the new scene.
  std::vector<Component*> attached_during_build_;
  uint64_t next_id_ = 1;
  bool building_ = false;
  uint64_t build_first_id_ = 1;
};

}  // namespace platform
