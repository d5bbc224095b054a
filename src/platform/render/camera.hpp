#pragma once
// A view into the 3D scene: perspective or orthographic, a viewport rectangle
// (fractions of the screen, for split screens), a depth order and a clear colour.
// The camera looks along its object's forward (+z), y up. Screen points are
// pixels from the bottom-left corner.

#include "platform/core/component.hpp"
#include "platform/ui/color.hpp"
#include "platform/core/matrix.hpp"
#include "platform/render/ray.hpp"

namespace platform {

struct Screen;

struct ViewportRect {
  float x = 0, y = 0, width = 1, height = 1;  // fractions of the screen
};

enum class CameraClear { color, depth_only, nothing };

class Camera : public Component {
  COMPONENT_CLASS(Camera)

 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  bool orthographic = false;
  float field_of_view = 60;       // vertical, degrees
  float orthographic_size = 5;    // half the view's height in world units
  float near_clip = 0.3f;
  float far_clip = 1000;
  ViewportRect rect;
  float depth = 0;  // lower draws first
  CameraClear clear = CameraClear::color;
  Color background{0.19f, 0.30f, 0.47f, 1};
  uint32_t culling_mask = 0xffffffffu;  // the layers it draws

  // The first active camera tagged "MainCamera"; null when there is none.
  static Camera* main();

  // Pixel rectangle on a screen of the given size: x, y, width, height.
  struct PixelRect {
    float x, y, width, height;
  };
  PixelRect pixel_rect(const Screen& screen) const;
  PixelRect pixel_rect() const;  // on the engine's screen
  float aspect() const;

  Mat4 view_matrix() const;
  Mat4 projection_matrix() const;
  Mat4 view_projection() const { return projection_matrix() * view_matrix(); }

  // x, y in screen pixels; z the distance in front of the camera in world units
  // (negative behind it).
  Vec3 world_to_screen_point(Vec3 world) const;
  // x, y in [0, 1] over the camera's viewport; z as above.
  Vec3 world_to_viewport_point(Vec3 world) const;
  // The point at z world units in front of the camera, under x, y.
  Vec3 viewport_to_world_point(Vec3 viewport) const;
  Vec3 screen_to_world_point(Vec3 screen) const;
  // From the near plane through the screen point.
  Ray screen_point_to_ray(Vec2 screen) const;
  Ray viewport_point_to_ray(Vec2 viewport) const;
  bool draws_layer(int layer) const { return (culling_mask >> layer) & 1u; }

 private:
  Vec2 screen_to_viewport(Vec2 screen) const;
};

}  // namespace platform
