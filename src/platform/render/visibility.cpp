#include "platform/render/visibility.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/drawable.hpp"
#include "platform/render/frustum.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace platform {
namespace {

void tell(Object& o, bool visible) {
  for (size_t i = 0; i < o.components().size(); ++i) {
    Component& c = *o.components()[i];
    if (!c.is_active_and_enabled()) continue;
    if (visible)
      c.on_became_visible();
    else
      c.on_became_invisible();
  }
}

// Enabled, on an active object, not on its way out.
bool live(const Component& c) {
  return c.enabled() && !c.destroying() && c.object().active_in_hierarchy() && !c.object().destroying();
}

VisibilityTracker::Kind kind_of(const Drawable& d) {
  if (dynamic_cast<const MeshRenderer*>(&d)) return VisibilityTracker::Kind::mesh;
  if (dynamic_cast<const SpriteRenderer*>(&d)) return VisibilityTracker::Kind::sprite;
  if (dynamic_cast<const LineRenderer*>(&d)) return VisibilityTracker::Kind::line;
  return VisibilityTracker::Kind::other;
}

// Creation order: by object, and on one object in the order of attaching.
template <class T, class ObjectOf>
void insert_in_creation_order(std::vector<T>& list, T item, ObjectOf object_of) {
  uint64_t id = object_of(item).id();
  auto at = std::upper_bound(list.begin(), list.end(), id, [&](uint64_t i, const T& t) { return i < object_of(t).id(); });
  list.insert(at, std::move(item));
}

Object& camera_object(Camera* c) { return c->object(); }

}  // namespace

void VisibilityTracker::learn_scene(Scene& scene) {
  // Components attached before the tracker existed are found once; later ones arrive by attached().
  learned_ = true;
  cameras_.clear();
  entries_.clear();
  for (const auto& o : scene.objects())
    for (const auto& c : o->components()) {
      if (auto* cam = dynamic_cast<Camera*>(c.get())) cameras_.push_back(cam);
      if (auto* d = dynamic_cast<Drawable*>(c.get())) entries_.push_back({d, kind_of(*d), Mat4::identity()});
    }
}

void VisibilityTracker::attached(Component& c) {
  if (!learned_) return;
  if (auto* cam = dynamic_cast<Camera*>(&c)) insert_in_creation_order(cameras_, cam, camera_object);
  if (auto* d = dynamic_cast<Drawable*>(&c))
    insert_in_creation_order(entries_, Entry{d, kind_of(*d), Mat4::identity()},
                             [](const Entry& e) -> Object& { return e.drawable->object(); });
}

void VisibilityTracker::forget(Component& c) {
  std::erase(cameras_, &c);
  std::erase_if(entries_, [&](const Entry& e) { return e.drawable == &c; });
}

void VisibilityTracker::test_all() {
  views_.clear();
  for (Camera* c : cameras_)
    if (live(*c)) views_.push_back({c, c->view_projection(), c->transform().position()});
  size_t n = views_.size();
  seen_.assign(entries_.size() * n, 0);
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    const Drawable& d = *e.drawable;
    e.live = live(d);
    if (!e.live) continue;
    e.model = d.bounds_in_world() ? Mat4::identity() : world_matrix(d.transform());
    Bounds box = d.bounds();
    int layer = d.object().layer();
    for (size_t v = 0; v < n; ++v)
      seen_[i * n + v] = views_[v].camera->draws_layer(layer) && box_in_frustum(views_[v].view_projection, e.model, box);
  }
}

void VisibilityTracker::update(Scene& scene) {
  if (!learned_) learn_scene(scene);
  test_all();
  // Hooks may hide or show objects; the lists are settled before any runs.
  std::vector<Drawable*> left, came;
  for (size_t i = 0; i < entries_.size(); ++i) {
    Drawable* d = entries_[i].drawable;
    bool visible = false;
    for (size_t v = 0; v < views_.size() && entries_[i].live && !visible; ++v) visible = sees(i, v);
    if (visible != d->visible_) (visible ? came : left).push_back(d);
  }
  for (Drawable* d : left) d->visible_ = false;
  for (Drawable* d : came) d->visible_ = true;
  for (Drawable* d : left)
    if (d->object().active_in_hierarchy()) tell(d->object(), false);
  for (Drawable* d : came) tell(d->object(), true);
  // What the hooks changed is drawn in this frame already.
  if (!left.empty() || !came.empty()) test_all();
}

std::vector<VisibilityTracker::Seen> VisibilityTracker::seen_by(size_t view) const {
  std::vector<Seen> out;
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].live && sees(i, view)) out.push_back({entries_[i].drawable, entries_[i].kind, entries_[i].model});
  return out;
}

void VisibilityModule::render_phase() { tracker_.update(engine_->scene()); }

}  // namespace platform
