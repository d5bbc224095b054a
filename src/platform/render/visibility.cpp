/*
 * Finds out which drawables the live cameras can see and calls the visibility hooks of objects
 * whose drawables came into view or left it. The camera and drawable lists are filled from the
 * scene on the first update, then kept current by attached and forget. They hold raw pointers, so
 * a component has to be forgotten before it is freed. Each update tests, settles the visible
 * flags, runs the hooks and tests again if a flag changed. seen_by reads the stored results by
 * index into the current views.
 */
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
  // The size is read again on each turn, so a hook that attaches a component cannot leave a stale
  // iterator behind.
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

// The first cast that matches decides; a drawable that fits none of the three is kept as other.
VisibilityTracker::Kind kind_of(const Drawable& d) {
  if (dynamic_cast<const MeshRenderer*>(&d)) return VisibilityTracker::Kind::mesh;
  if (dynamic_cast<const SpriteRenderer*>(&d)) return VisibilityTracker::Kind::sprite;
  if (dynamic_cast<const LineRenderer*>(&d)) return VisibilityTracker::Kind::line;
  return VisibilityTracker::Kind::other;
}

// Creation order: by object, and on one object in the order of attaching.
template <class T, class ObjectOf>
void insert_in_creation_order(std::vector<T>& list, T item, ObjectOf object_of) {
  // The binary search needs a list sorted by object id. upper_bound lands behind equal ids: with
  // ids 3, 5, 5, 8 a new 5 goes just before the 8, after its siblings on the same object.
  uint64_t id = object_of(item).id();
  auto at = std::upper_bound(list.begin(), list.end(), id, [&](uint64_t i, const T& t) { return i < object_of(t).id(); });
  list.insert(at, std::move(item));
}

Object& camera_object(Camera* c) { return c->object(); }

}  // namespace

// live and tested stay false, so seen_by skips the entry until the next test() has filled it in.
VisibilityTracker::Entry VisibilityTracker::entry_for(Drawable& d) {
  Entry e;
  e.drawable = &d;
  e.kind = kind_of(d);
  return e;
}

void VisibilityTracker::learn_scene(Scene& scene) {
  // Components attached before the tracker existed are found once; later ones arrive by attached().
  learned_ = true;
  cameras_.clear();
  entries_.clear();
  for (const auto& o : scene.objects())
    for (const auto& c : o->components()) {
      if (auto* cam = dynamic_cast<Camera*>(c.get())) cameras_.push_back(cam);
      if (auto* d = dynamic_cast<Drawable*>(c.get())) entries_.push_back(entry_for(*d));
    }
}

void VisibilityTracker::attached(Component& c) {
  // Until the first update has scanned the scene there is nothing to add to; that scan picks the
  // component up.
  if (!learned_) return;
  if (auto* cam = dynamic_cast<Camera*>(&c)) insert_in_creation_order(cameras_, cam, camera_object);
  if (auto* d = dynamic_cast<Drawable*>(&c))
    insert_in_creation_order(entries_, entry_for(*d),
                             [](const Entry& e) -> Object& { return e.drawable->object(); });
}

void VisibilityTracker::forget(Component& c) {
  std::erase(cameras_, &c);
  std::erase_if(entries_, [&](const Entry& e) { return e.drawable == &c; });
}

void VisibilityTracker::test(Entry& e, const std::vector<CameraView>& views) {
  const Drawable& d = *e.drawable;
  e.tested = true;
  e.model = d.bounds_in_world() ? Mat4::identity() : d.transform().world_matrix();
  e.world_version = d.transform().world_version();
  // One byte for each view, in the order of views. The layer picks a bit of the mask: with mask 8,
  // layer 3 gives 8 >> 3 & 1 = 1 and passes, while layer 2 gives 0 and skips the frustum test.
  e.seen.resize(views.size());
  for (size_t v = 0; v < views.size(); ++v)
    e.seen[v] = (views[v].culling_mask >> e.layer & 1u) && box_in_frustum(views[v].view_projection, e.model, e.bounds);
}

void VisibilityTracker::test() {
  std::vector<CameraView> views;
  for (Camera* c : cameras_)
    if (live(*c)) views.push_back({c, c->view_projection(), c->transform().position(), c->culling_mask});
  // Compared before views_ is replaced. An added, removed or changed camera makes every live entry
  // stale, since seen is indexed by view position.
  bool cameras_changed = views != views_;
  views_ = std::move(views);
  for (Entry& e : entries_) {
    const Drawable& d = *e.drawable;
    e.live = live(d);
    if (!e.live) {
      // The views may change while the entry is out of the scene, so its old results must not be
      // reused when it comes back.
      e.tested = false;
      continue;
    }
    Bounds box = d.bounds();
    int layer = d.object().layer();
    bool same = e.tested && !cameras_changed && e.world_version == d.transform().world_version() &&
                e.layer == layer && e.bounds.min == box.min && e.bounds.max == box.max;
    if (same) continue;
    e.bounds = box;
    e.layer = layer;
    test(e, views_);
  }
}

void VisibilityTracker::update(Scene& scene) {
  if (!learned_) learn_scene(scene);
  test();
  // Hooks may hide or show objects; the lists are settled before any runs.
  std::vector<Drawable*> left, came;
  for (size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    Drawable* d = e.drawable;
    // One camera is enough to be visible. With no live camera seen is empty, and everything that
    // was visible leaves.
    bool visible = e.live && std::find(e.seen.begin(), e.seen.end(), 1) != e.seen.end();
    if (visible != d->visible_) (visible ? came : left).push_back(d);
  }
  // Both lists get their flags before the first hook runs, and objects that left are told before
  // those that came.
  for (Drawable* d : left) d->visible_ = false;
  for (Drawable* d : came) d->visible_ = true;
  for (Drawable* d : left)
    if (d->object().active_in_hierarchy()) tell(d->object(), false);
  for (Drawable* d : came) tell(d->object(), true);
  // What the hooks changed is drawn in this frame already.
  if (!left.empty() || !came.empty()) test();
}

// view must be below views().size(), as the index is not checked. Entries that are not live are
// passed over before their seen list, which may be out of date, is read.
std::vector<VisibilityTracker::Seen> VisibilityTracker::seen_by(size_t view) const {
  std::vector<Seen> out;
  for (const Entry& e : entries_)
    if (e.live && e.seen[view]) out.push_back({e.drawable, e.kind, e.model});
  return out;
}

void VisibilityModule::render_phase() { tracker_.update(engine_->scene()); }

}  // namespace platform
