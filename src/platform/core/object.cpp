#include "platform/core/object.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/core/scene.hpp"

namespace platform {

Object::Object(Scene& scene, std::string name, uint64_t id)
    : scene_(scene), name_(std::move(name)), id_(id), transform_(*this) {}

Object::~Object() {
  // One at a time from the back, so a component going away never meets a sibling
  // that has gone already (a collider asks for its body as it leaves).
  while (!components_.empty()) components_.pop_back();
  transform_.detach_for_destroy();
}

void Object::set_layer(int layer) { layer_ = std::clamp(layer, 0, 31); }

Object* Object::parent() const {
  Transform* p = transform_.parent();
  return p ? &p->object() : nullptr;
}

void Object::set_active(bool on) {
  if (on == active_self_) return;
  active_self_ = on;
  Object* p = parent();
  refresh_active(p ? p->active_in_hierarchy_ : true);
}

void Object::hierarchy_changed(bool) {
  Object* p = parent();
  refresh_active(p ? p->active_in_hierarchy_ : true);
}

void Object::refresh_active(bool parent_active) {
  // The whole subtree takes its new state before any hook runs, so a hook sees its
  // children as they now are; then the hooks run in hierarchy order.
  std::vector<std::pair<Object*, bool>> changed;
  update_active_flags(parent_active, changed);
  // Skips an object that an earlier hook has switched back already.
  for (auto [o, active] : changed)
    if (o->active_in_hierarchy_ == active) scene_.activation_changed(*o, active);
}

void Object::update_active_flags(bool parent_active, std::vector<std::pair<Object*, bool>>& changed) {
  bool now = parent_active && active_self_;
  if (now == active_in_hierarchy_) return;
  active_in_hierarchy_ = now;
  changed.emplace_back(this, now);
  for (Transform* child : transform_.children()) child->object().update_active_flags(now, changed);
}

Object& Object::create_child(std::string name) { return scene_.create(std::move(name), this); }

Object* Object::find_child(std::string_view path) const {
  Transform* t = transform_.find(path);
  return t ? &t->object() : nullptr;
}

bool Object::has_component_class(std::string_view class_name) const {
  return std::any_of(components_.begin(), components_.end(),
                     [&](const auto& c) { return !c->destroying_ && class_name == c->class_name(); });
}

bool Object::persistent() const {
  const Object* root = this;
  while (root->parent()) root = root->parent();
  return root->persistent_;
}

void Object::attach(std::unique_ptr<Component> c) {
  c->object_ = this;
  Component& ref = *c;
  components_.push_back(std::move(c));
  scene_.component_attached(ref);
}

}  // namespace platform
