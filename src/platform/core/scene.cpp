/*
 * Owns the objects of a scene and decides when their components' hooks run. A build creates
 * objects silently, then end_build() wakes them; enabling queues a component in pending_start_,
 * and the update passes call it only after run_pending_starts() has started it. Destroying merely
 * marks and queues, while apply_destroys() later runs the closing hooks and frees the memory.
 * Hooks may create, hide or destroy objects in the middle of a pass, so passes over the live lists
 * use indices and recheck the flags.
 */
#include "platform/core/scene.hpp"

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "platform/core/engine.hpp"

namespace platform {
namespace {

// Whether o is named by the last part of the path and its ancestors by the parts before.
bool matches_path(const Object& o, std::string_view path) {
  // Works from the last part upwards: "HUD/Score" needs an object Score whose parent is HUD. HUD
  // itself may have parents, which aren't checked.
  const Object* at = &o;
  while (true) {
    size_t slash = path.rfind('/');
    std::string_view part = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (!at || at->name() != part) return false;
    if (slash == std::string_view::npos) return true;
    path = path.substr(0, slash);
    at = at->parent();
  }
}

}  // namespace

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
  // The whole subtree drops out of updates and finds at once; hooks run at the end of the frame.
  std::function<void(Object&)> mark = [&](Object& o) {
    o.destroying_ = true;
    for (Transform* child : o.transform_.children()) mark(child->object());
  };
  mark(object);
  // Only the top object is queued; destroy_now() gathers its subtree again when the hooks are due.
  destroy_queue_.push_back(&object);
}

void Scene::destroy(Component& component) {
  if (component.destroying_) return;
  component.destroying_ = true;
  component_destroy_queue_.push_back(&component);
}

Object* Scene::find(std::string_view name) const {
  for (auto& o : objects_)
    if (o->active_in_hierarchy_ && !o->destroying_ && matches_path(*o, name)) return o.get();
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
    if (!o->destroying_ && matches_path(*o, name)) return o.get();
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
  // With next_id_ at 41, objects numbered 41 and up belong to this build and lower ones are
  // survivors.
  build_first_id_ = next_id_;
}

void Scene::end_build() {
  // Cleared first, so that components attached by the hooks below are activated directly.
  building_ = false;
  // Awake and on_enable of the whole new scene, in hierarchy order, before any start.
  // Objects the builder hung under survivors count as roots of the new scene.
  std::vector<Object*> new_roots;
  // Roots are gathered before any hook runs, because awake may create objects and grow objects_.
  for (auto& o : objects_) {
    Object* parent = o->parent();
    if (built_in_this_load(*o) && !(parent && built_in_this_load(*parent))) new_roots.push_back(o.get());
  }
  std::vector<Component*> on_survivors;
  std::swap(on_survivors, attached_during_build_);
  for (Object* root : new_roots) activate_tree(*root);
  for (Component* c : on_survivors) activate_component(*c);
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
    // Set before the call so awake can't run twice if it causes another activation.
    c.awoken_ = true;
    c.awake();
    if (c.destroying_ || !o.active_in_hierarchy_) return;
  }
  if (c.enabled_) deliver_enable(c);
}

// The live flag keeps on_enable and on_disable paired whatever the hooks themselves switch.
void Scene::deliver_enable(Component& c) {
  if (c.live_) return;
  c.live_ = true;
  c.on_enable();
  if (!c.started_ && !c.start_queued_) {
    c.start_queued_ = true;
    pending_start_.push_back(&c);
  }
}

void Scene::deliver_disable(Component& c) {
  if (!c.live_) return;
  c.live_ = false;
  c.on_disable();
}

void Scene::activation_changed(Object& o, bool active) {
  if (building_) return;
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (active) {
      activate_component(c);
    } else {
      // Hiding the object stops routines before on_disable; switching off just the component, in
      // component_enabled_changed(), stops none itself.
      engine_.routines().stop_all(&c);
      deliver_disable(c);
    }
  }
  engine_.object_activation_changed(o, active);
}

// In a build, components of new objects are left to end_build()'s tree walk; those on survivors
// are listed, since that walk starts from new objects only.
void Scene::component_attached(Component& c) {
  engine_.component_attached(c);
  if (!building_)
    activate_component(c);
  else if (!built_in_this_load(*c.object_))
    attached_during_build_.push_back(&c);
}

void Scene::component_enabled_changed(Component& c, bool on) {
  if (building_ || !c.awoken_ || !c.object_->active_in_hierarchy_ || c.destroying_) return;
  if (on)
    deliver_enable(c);
  else
    deliver_disable(c);
}

void Scene::run_pending_starts() {
  for (size_t i = 0; i < pending_start_.size(); ++i) {
    Component* c = pending_start_[i];
    // Cleared even when the component is skipped, so that a later enable can queue it again.
    c->start_queued_ = false;
    if (c->started_ || c->destroying_ || c->object_->destroying_ || !c->enabled_ || !c->object_->active_in_hierarchy_)
      continue;
    c->started_ = true;
    c->start();
  }
  pending_start_.clear();
}

// Components added during a pass may be visited but aren't called, as started_ stays false until
// the next run_pending_starts().
template <class F>
void Scene::for_each_running(F&& f) {
  for (size_t i = 0; i < objects_.size(); ++i) {
    Object* o = objects_[i].get();
    if (!o->active_in_hierarchy_ || o->destroying_) continue;
    for (size_t j = 0; j < o->components_.size(); ++j) {
      Component* c = o->components_[j].get();
      if (c->enabled_ && c->started_ && !c->destroying_) f(*c);
      if (!o->active_in_hierarchy_ || o->destroying_) break;
    }
  }
}

void Scene::run_fixed_update() { for_each_running([](Component& c) { c.fixed_update(); }); }
void Scene::run_update() { for_each_running([](Component& c) { c.update(); }); }
void Scene::run_late_update() { for_each_running([](Component& c) { c.late_update(); }); }

// on_destroy may destroy more, so this repeats until both queues are empty. Swapping the lists out
// lets hooks queue into fresh ones.
void Scene::apply_destroys() {
  while (!destroy_queue_.empty() || !component_destroy_queue_.empty()) {
    std::vector<Object*> doomed;
    std::swap(doomed, destroy_queue_);
    std::vector<Component*> doomed_components;
    std::swap(doomed_components, component_destroy_queue_);
    destroy_now(std::move(doomed), std::move(doomed_components));
  }
}

void Scene::retire(Component& c) {
  // Makes component_enabled_changed() ignore switches made by the hooks below, so on_enable can't
  // come back after the final on_disable.
  c.destroying_ = true;
  engine_.routines().stop_all(&c);
  if (c.awoken_) {
    deliver_disable(c);
    c.on_destroy();
  }
  engine_.component_destroying(c);
  // The queue holds raw pointers, so this one must go before the component is freed.
  std::erase(pending_start_, &c);
}

void Scene::destroy_now(std::vector<Object*> doomed, std::vector<Component*> doomed_components) {
  // Whole subtrees go, children after their parents' hooks, each object once.
  std::vector<Object*> all;
  // Drops repeats, as when a child and its parent were both destroyed this frame, and later
  // selects what leaves objects_.
  std::unordered_set<Object*> gone;
  std::function<void(Object*)> collect = [&](Object* o) {
    if (!gone.insert(o).second) return;
    all.push_back(o);
    for (Transform* c : o->transform_.children()) collect(&c->object());
  };
  for (Object* o : doomed) collect(o);
  // Marked objects that were moved out of a doomed subtree since go too.
  for (auto& o : objects_)
    if (o->destroying_) collect(o.get());

  for (Component* c : doomed_components) {
    // The object loop below retires this component; doing it here too would call on_destroy twice.
    if (gone.count(c->object_)) continue;
    Object& o = *c->object_;
    retire(*c);
    std::erase_if(o.components_, [c](const auto& p) { return p.get() == c; });
  }
  for (Object* o : all) {
    o->destroying_ = true;
    for (size_t i = 0; i < o->components_.size(); ++i) retire(*o->components_[i]);
    engine_.object_destroying(*o);
  }
  // Objects are freed only after all hooks have run, so a child's on_destroy can still reach its
  // parent.
  std::erase_if(objects_, [&](const auto& p) { return gone.count(p.get()) > 0; });
}

// Only the root's persistent_ flag counts, so a tree is judged as a whole. destroy() just marks
// and queues, so objects_ keeps its shape during the loop.
void Scene::unload() {
  for (auto& o : objects_)
    if (!o->transform_.parent() && !o->persistent_ && !o->destroying_) destroy(*o);
  apply_destroys();
}

// Hidden and disabled components are told too, provided they have awoken.
void Scene::application_quit() {
  for (size_t i = 0; i < objects_.size(); ++i)
    for (size_t j = 0; j < objects_[i]->components_.size(); ++j) {
      Component& c = *objects_[i]->components_[j];
      if (c.awoken_ && !c.destroying_) c.on_application_quit();
    }
}

}  // namespace platform
