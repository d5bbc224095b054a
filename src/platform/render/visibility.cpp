#include "platform/render/visibility.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/drawable.hpp"
#include "platform/render/frustum.hpp"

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

bool seen_by_any(const Drawable& d, const std::vector<Camera*>& cameras) {
  Mat4 model = d.bounds_in_world() ? Mat4::identity() : world_matrix(d.transform());
  for (Camera* cam : cameras)
    if (cam->draws_layer(d.object().layer()) && box_in_frustum(cam->view_projection(), model, d.bounds()))
      return true;
  return false;
}

}  // namespace

void VisibilityTracker::update(Scene& scene) {
  std::vector<Camera*> cameras;
  for (Camera* c : scene.find_components<Camera>())
    if (c->enabled()) cameras.push_back(c);
  std::vector<Drawable*> now;
  for (Drawable* d : scene.find_components<Drawable>())
    if (d->enabled() && seen_by_any(*d, cameras)) now.push_back(d);

  // Hooks may hide or show objects; the lists are settled before any runs.
  std::vector<Drawable*> left, came;
  for (Drawable* d : visible_)
    if (std::find(now.begin(), now.end(), d) == now.end()) left.push_back(d);
  for (Drawable* d : now)
    if (!d->visible_) came.push_back(d);
  visible_ = now;
  for (Drawable* d : left) d->visible_ = false;
  for (Drawable* d : now) d->visible_ = true;
  for (Drawable* d : left)
    if (d->object().active_in_hierarchy()) tell(d->object(), false);
  for (Drawable* d : came) tell(d->object(), true);
}

void VisibilityTracker::forget(Component& c) { std::erase(visible_, &c); }

void VisibilityModule::render_phase() { tracker_.update(engine_->scene()); }

}  // namespace platform
