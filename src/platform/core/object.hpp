/*
 * Holds one node of the scene, owning its components and its transform, while parent and child
 * links live in the transform. The typed lookups use dynamic_cast, so asking for a base class also
 * finds derived ones; they skip components marked as destroying and return pointers the caller
 * does not own. set_active and hierarchy_changed both end in refresh_active, which settles the
 * flags of the subtree before the scene hears of any change.
 */
#pragma once
// A scene object: name, tag, layer, active flag, transform and components.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/transform.hpp"

namespace platform {

class Scene;

class Object {
 public:
  Object(Scene& scene, std::string name, uint64_t id);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string t) { tag_ = std::move(t); }
  bool compare_tag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  // Values outside 0 to 31 are clamped, so 40 becomes 31.
  void set_layer(int layer);

  bool active_self() const { return active_self_; }
  // True only if this object and its ancestors are all switched on; an object under a hidden
  // parent can have active_self true and this false.
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void set_active(bool on);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return scene_; }
  uint64_t id() const { return id_; }
  // Null for a root.
  Object* parent() const;

  // A new child object, at the end of this object's children.
  Object& create_child(std::string name);
  // A child by name or a '/' path of names; sees hidden children too.
  Object* find_child(std::string_view path) const;

  template <class T, class... A>
  T& add_component(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    // Taken before the move empties c; the component itself stays where it is on the heap.
    T& ref = *c;
    // Sets object_ and tells the scene. Until then object_ is null, so T's constructor must not
    // call object() or transform().
    attach(std::move(c));
    return ref;
  }
  template <class T>
  T* get_component() const {
    // Searches in order of attachment, so the first match wins.
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> get_components() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
    return out;
  }
  // This object first, then its children depth first.
  template <class T>
  T* get_component_in_children(bool include_inactive = false) const {
    // A hidden object ends the search of its whole branch, as its descendants are hidden too.
    if (!include_inactive && !active_in_hierarchy_) return nullptr;
    if (T* t = get_component<T>()) return t;
    for (Transform* child : transform_.children())
      if (T* t = child->object().get_component_in_children<T>(include_inactive)) return t;
    return nullptr;
  }
  template <class T>
  void collect_components_in_children(std::vector<T*>& out, bool include_inactive = false) const {
    // Appends to out without clearing it, so the recursion can share one list.
    if (!include_inactive && !active_in_hierarchy_) return;
    for (T* t : get_components<T>()) out.push_back(t);
    for (Transform* child : transform_.children())
      child->object().collect_components_in_children<T>(out, include_inactive);
  }
  template <class T>
  std::vector<T*> get_components_in_children(bool include_inactive = false) const {
    std::vector<T*> out;
    collect_components_in_children<T>(out, include_inactive);
    return out;
  }
  template <class T>
  T* get_component_in_parent() const {
    // Starts at this object itself and ignores the active flags on the way up.
    for (const Object* o = this; o; o = o->parent())
      if (T* t = o->get_component<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  bool has_component_class(std::string_view class_name) const;

  // Keeps this object (a root) and its children through scene loads.
  void dont_destroy_on_load() { persistent_ = true; }
  // Walks up to the root and reads the flag there, so a flag set on a child counts only while that
  // child is a root.
  bool persistent() const;
  bool destroying() const { return destroying_; }

 private:
  friend class Transform;
  friend class Scene;
  void attach(std::unique_ptr<Component> c);
  void hierarchy_changed(bool was_active);
  void refresh_active(bool parent_active);
  // Stops at an object whose state does not change: a child switched off by itself stays out of
  // the list, with its subtree, when its parent is hidden.
  void update_active_flags(bool parent_active, std::vector<std::pair<Object*, bool>>& changed);

  Scene& scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  uint64_t id_;
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;
  bool persistent_ = false;
  bool destroying_ = false;
  Transform transform_;
  // Owned through pointers, so a component keeps its address when the vector grows.
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace platform
