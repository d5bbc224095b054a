/*
 * Fits a root canvas to the screen and answers which canvas governs an object. Lookups walk up the
 * parents and count only enabled canvases, so disabling one hands its role to the next above.
 * Refreshing runs on awake, on enable and on each update, and works out size and scale from the
 * current screen; nested canvases return early and take their factor from the root.
 */
#include "platform/ui/canvas.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/rect_transform.hpp"

namespace platform {

Canvas* canvas_of(const Object& object) {
  for (const Object* o = &object; o; o = o->parent())
    for (Canvas* c : o->get_components<Canvas>())
      if (c->enabled()) return c;
  return nullptr;
}

bool Canvas::is_root() const {
  Object* parent = object().parent();
  return !parent || !canvas_of(*parent);
}

Canvas* Canvas::root_canvas() const {
  Canvas* root = nullptr;
  for (const Object* o = &object(); o; o = o->parent())
    if (Canvas* c = o->get_component<Canvas>(); c && c->enabled()) root = c;
  return root;
}

float Canvas::scale_factor() const {
  const Canvas* root = root_canvas();
  // The recursion is one level deep, since the root finds itself. With no fixed factor, a screen
  // 960 pixels high against a reference of 1920 gives 0.5.
  if (root && root != this) return root->scale_factor();
  if (fixed_scale_) return *fixed_scale_;
  const Screen& screen = scene().engine().screen();
  return reference_height > 0 ? static_cast<float>(screen.height) / reference_height : 1.0f;
}

void Canvas::set_scale_factor(float factor) {
  fixed_scale_ = factor;
  refresh();
}

RectTransform& Canvas::rect_transform() {
  if (auto* r = object().get_component<RectTransform>()) return *r;
  auto& r = object().add_component<RectTransform>();
  // Children placed before it had no rectangle to anchor to.
  r.children_follow(Rect{});
  return r;
}

void Canvas::refresh() {
  if (!is_root()) return;
  RectTransform& rect = rect_transform();
  const Screen& screen = scene().engine().screen();
  float factor = scale_factor();
  // The factor divides the screen size below, so zero or less falls back to 1.
  if (factor <= 0) factor = 1;
  if (rect.anchor_min() != Vec2{0.5f, 0.5f} || rect.anchor_max() != Vec2{0.5f, 0.5f}) rect.set_anchors({0.5f, 0.5f}, {0.5f, 0.5f});
  if (rect.pivot() != Vec2{0.5f, 0.5f}) rect.set_pivot({0.5f, 0.5f});
  Vec2 size{screen.width / factor, screen.height / factor};
  if (rect.size_delta() != size) rect.set_size_delta(size);
  // Placed last: the rectangle's setters move the object by its anchors.
  Transform& t = transform();
  t.set_position({screen.width * 0.5f, screen.height * 0.5f, 0});
  t.set_rotation(Quat::identity());
  // Dividing by the parent's scale makes the world scale equal the factor: 0.5 under a parent
  // scaled by 2 gives a local scale of 0.25. A zero parent component leaves the factor undivided.
  Vec3 parent_scale = t.parent() ? t.parent()->lossy_scale() : Vec3::one();
  auto div = [](float a, float s) { return s != 0 ? a / s : a; };
  t.set_local_scale({div(factor, parent_scale.x), div(factor, parent_scale.y), div(factor, parent_scale.z)});
}

void Canvas::awake() { refresh(); }
void Canvas::on_enable() { refresh(); }
void Canvas::update() { refresh(); }

}  // namespace platform
