/*
 * Converts points between the world, the viewport and screen pixels, and finds the main camera.
 * Matrices are rebuilt at each call from the transform, the public fields and the screen size, so
 * a changed field counts at once. Screen conversions go through the viewport ones, which use the
 * view and projection or the inverse of their product.
 */
#include "platform/render/camera.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"

namespace platform {
namespace {
// Our +z forward world against OpenGL's -z forward eye space.
const Mat4 kFlipZ = Mat4::scaling({1, 1, -1});
}  // namespace

Camera* Camera::main() {
  Engine* e = Engine::current();
  if (!e) return nullptr;
  // Tagged objects without an enabled camera are passed over, so a disabled main camera gives way
  // to the next one.
  for (Object* o : e->scene().find_all_with_tag(kMainCameraTag))
    if (Camera* c = o->get_component<Camera>(); c && c->enabled()) return c;
  return nullptr;
}

Camera::PixelRect Camera::pixel_rect(const Screen& screen) const {
  auto w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
  return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

Camera::PixelRect Camera::pixel_rect() const { return pixel_rect(scene().engine().screen()); }

float Camera::aspect() const {
  PixelRect r = pixel_rect();
  return r.height > 0 ? r.width / r.height : 1;
}

Mat4 Camera::view_matrix() const {
  // Unit scale keeps the object's own scale out of the view, so eye distances stay in world units.
  // The flip comes last: a point 5 units ahead ends at eye z = -5.
  return kFlipZ * Mat4::trs(transform().position(), transform().rotation(), Vec3::one()).inverse();
}

Mat4 Camera::projection_matrix() const {
  if (!orthographic) return Mat4::perspective(field_of_view, aspect(), near_clip, far_clip);
  // Size 5 at aspect 2 shows 10 units in height and 20 in width.
  float half_h = orthographic_size, half_w = orthographic_size * aspect();
  return Mat4::orthographic(-half_w, half_w, -half_h, half_h, near_clip, far_clip);
}

Vec3 Camera::world_to_viewport_point(Vec3 world) const {
  Vec3 eye = view_matrix().transform_point(world);
  Vec4 clip = projection_matrix() * Vec4{eye.x, eye.y, eye.z, 1};
  float w = orthographic ? 1 : clip.w;
  // A point in the camera's own plane would divide by zero in perspective. Behind the camera w
  // stays negative, which mirrors x and y, so check the sign of the returned z before using them.
  if (std::fabs(w) < 1e-20f) w = 1e-20f;
  return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, -eye.z};
}

Vec3 Camera::world_to_screen_point(Vec3 world) const {
  Vec3 v = world_to_viewport_point(world);
  PixelRect r = pixel_rect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Ray Camera::viewport_point_to_ray(Vec2 viewport) const {
  Mat4 inverse = view_projection().inverse();
  Vec2 ndc{viewport.x * 2 - 1, viewport.y * 2 - 1};
  // Clip z runs from -1 at the near plane to 1 at the far plane.
  Vec3 near_point = inverse.transform_point({ndc.x, ndc.y, -1});
  Vec3 far_point = inverse.transform_point({ndc.x, ndc.y, 1});
  return {near_point, (far_point - near_point).normalized()};
}

Vec3 Camera::viewport_to_world_point(Vec3 viewport) const {
  Ray ray = viewport_point_to_ray(viewport.xy());
  // Distance along the ray to the plane viewport.z in front of the camera.
  Vec3 forward = transform().forward();
  float along = ray.direction.dot(forward);
  // The ray starts on the near plane, so that depth is taken off first; dividing by the cosine
  // then turns depth into length along a slanted ray. For z = 10, near 0.3 and cosine 0.97: 9.7 /
  // 0.97 = 10 units.
  float from_near = viewport.z - (ray.origin - transform().position()).dot(forward);
  return ray.point_at(along > 1e-6f ? from_near / along : 0);
}

Vec2 Camera::screen_to_viewport(Vec2 screen) const {
  PixelRect r = pixel_rect();
  return {r.width > 0 ? (screen.x - r.x) / r.width : 0, r.height > 0 ? (screen.y - r.y) / r.height : 0};
}

Vec3 Camera::screen_to_world_point(Vec3 screen) const {
  return viewport_to_world_point(Vec3{screen_to_viewport(screen.xy()), screen.z});
}

Ray Camera::screen_point_to_ray(Vec2 screen) const { return viewport_point_to_ray(screen_to_viewport(screen)); }

}  // namespace platform
