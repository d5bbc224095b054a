#include "platform/core/scene.hpp"

#include <algorithm>
#include <unordered_set>

#include "platform/core/engine.hpp"

namespace platform {

Scene::~Scene() {
  // Plain teardown: no hooks run once the engine is going away.
  pending_start_.clear();
  while (!objects_.empty()) objects_.pop_back();
}

Object& Scene::create(std::string name, Object* parent) {
  auto owned = std::make_unique<Object>(*this, std::move(name), next_id_++);
  Object& o = *owned;
  objects_.push_back(std::move(owned));
  if (parent) o.transform_.set_parent(&parent->transform_, false);
  return o;
}

void Scene::destroy(Object& object) {
  if (object.destroying_) return;
  object.destroying_ = true;
  destroy_queue_.push_back(&object);
}

void Scene::destroy(Component& component) {
  if (component.destroying_) return;
  component.destroying_ = true;
  component_destroy_queue_.push_back(&component);
}

Object* Scene::find(std::string_view name) const {
  for (auto& o : objects_)
    if (o->active_in_hierarchy_ && !o->destroying_ && o->name_ == name) return o.get();
  return nullptr;
}

Object* Scene::find_with_tag(std::string_view tag) const {
  for (auto& o : objects_)
    if (o->active_in_hierarchy_ && !o->destroying_ && o->tag_ == tag) return o.get();
  return nullptr;
}

std::vector<Object*> Scene::find_all_with_tag(std::string_view tag) const {
  std::vector<Object*> out;
  for (auto& o : objects_)
    if (o->active_in_hierarchy_ && !o->destroying_ && o->tag_ == tag) out.push_back(o.get());
  return out;
}

Object* Scene::find_any(std::string_view name) const {
  for (auto& o : objects_)
    if (!o->destroying_ && o->name_ == name) return o.get();
  return nullptr;
}

std::vector<Object*> Scene::roots() const {
  std::vector<Object*> out;
  for (auto& o : objects_)
    if (!o->transform_.parent()) out.push_back(o.get());
  return out;
}

void Scene::begin_build(std::string name) {
  name_ = std::move(name);
  building_ = true;
  build_first_ = objects_.size();
}

void Scene::end_build() {
  building_ = false;
  // Awake and on_enable of the whole new scene, in hierarchy order, before any start.
  size_t count = objects_.size();
  std::vector<Object*> new_roots;
  for (size_t i = build_first_; i < count; ++i)
    if (!objects_[i]->transform_.parent()) new_roots.push_back(objects_[i].get());
  for (Object* root : new_roots) activate_tree(*root);
}

void Scene::activate_tree(Object& o) {
  if (!o.active_in_hierarchy_ || o.destroying_) return;
  for (size_t i = 0; i < o.components_.size(); ++i) activate_component(*o.components_[i]);
  for (size_t i = 0; i < o.transform_.children().size(); ++i) activate_tree(o.transform_.children()[i]->object());
}

void Scene::activate_component(Component& c) {
  Object& o = *c.object_;
  if (c.destroying_ || !o.active_in_hierarchy_) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    c.awake();
    if (!o.active_in_hierarchy_) return;
  }
  if (c.enabled_) {
    c.on_enable();
    if (!c.started_ && !c.start_queued_) {
      c.start_queued_ = true;
      pending_start_.push_back(&c);
    }
  }
}

void Scene::activation_changed(Object& o, bool active) {
  if (building_) return;
  if (active) {
    for (size_t i = 0; i < o.components_.size(); ++i) activate_component(*o.components_[i]);
  } else {
    for (size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      engine_.routines().stop_all(&c);
      if (c.awoken_ && c.enabled_ && !c.destroying_) c.on_disable();
    }
  }
  engine_.object_activation_changed(o, active);
}

void Scene::component_attached(Component& c) {
  if (!building_) activate_component(c);
}

void Scene::component_enabled_changed(Component& c, bool on) {
  if (building_ || !c.awoken_ || !c.object_->active_in_hierarchy_ || c.destroying_) return;
  if (on) {
    c.on_enable();
    if (!c.started_ && !c.start_queued_) {
      c.start_queued_ = true;
      pending_start_.push_back(&c);
    }
  } else {
    c.on_disable();
  }
}

void Scene::run_pending_starts() {
  for (size_t i = 0; i < pending_start_.size(); ++i) {
    Component* c = pending_start_[i];
    c->start_queued_ = false;
    if (c->started_ || c->destroying_ || !c->enabled_ || !c->object_->active_in_hierarchy_) continue;
    c->started_ = true;
    c->start();
  }
  pending_start_.clear();
}

template <class F>
void Scene::for_each_running(F&& f) {
  for (size_t i = 0; i < objects_.size(); ++i) {
    Object* o = objects_[i].get();
    if (!o->active_in_hierarchy_ || o->destroying_) continue;
    for (size_t j = 0; j < o->components_.size(); ++j) {
      Component* c = o->components_[j].get();
      if (c->enabled_ && c->started_ && !c->destroying_) f(*c);
      if (!o->active_in_hierarchy_) break;
    }
  }
}

void Scene::run_fixed_update() { for_each_running([](Component& c) { c.fixed_update(); }); }
void Scene::run_update() { for_each_running([](Component& c) { c.update(); }); }
void Scene::run_late_update() { for_each_running([](Component& c) { c.late_update(); }); }

void Scene::apply_destroys() {
  while (!destroy_queue_.empty() || !component_destroy_queue_.empty()) {
    std::vector<Object*> doomed;
    std::swap(doomed, destroy_queue_);
    std::vector<Component*> doomed_components;
    std::swap(doomed_components, component_destroy_queue_);
    destroy_now(std::move(doomed), std::move(doomed_components));
  }
}

void Scene::destroy_now(std::vector<Object*> doomed, std::vector<Component*> doomed_components) {
  // Whole subtrees go, children after their parents' hooks.
  std::vector<Object*> all;
  std::function<void(Object*)> collect = [&](Object* o) {
    all.push_back(o);
    for (Transform* c : o->transform_.children()) collect(&c->object());
  };
  for (Object* o : doomed) collect(o);
  std::unordered_set<Object*> gone(all.begin(), all.end());

  auto retire = [&](Component& c, bool was_active) {
    engine_.routines().stop_all(&c);
    if (c.awoken_) {
      if (was_active && c.enabled_) c.on_disable();
      c.on_destroy();
    }
    engine_.component_destroying(c);
    std::erase(pending_start_, &c);
  };
  for (Component* c : doomed_components) {
    if (gone.count(c->object_)) continue;
    Object& o = *c->object_;
    retire(*c, o.active_in_hierarchy_);
    std::erase_if(o.components_, [c](const auto& p) { return p.get() == c; });
  }
  for (Object* o : all) {
    o->destroying_ = true;
    for (auto& c : o->components_) {
      c->destroying_ = true;
      retire(*c, o->active_in_hierarchy_);
    }
    engine_.object_destroying(*o);
  }
  std::erase_if(objects_, [&](const auto& p) { return gone.count(p.get()) > 0; });
}

void Scene::unload() {
  for (auto& o : objects_)
    if (!o->transform_.parent() && !o->persistent_ && !o->destroying_) destroy(*o);
  apply_destroys();
}

void Scene::application_quit() {
  for (size_t i = 0; i < objects_.size(); ++i)
    for (size_t j = 0; j < objects_[i]->components_.size(); ++j) {
      Component& c = *objects_[i]->components_[j];
      if (c.awoken_ && !c.destroying_) c.on_application_quit();
    }
}

}  // namespace platform
