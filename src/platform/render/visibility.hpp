#pragma once
// What every camera sees this frame, and the hooks for what came into or left
// the view of all of them. Needs no GPU, so it runs headless too; the renderer
// draws from the same views and tests.
//
// Cameras and drawables are known as they are attached (no search of the scene
// each frame). Each camera's view and projection are worked out once a frame;
// a drawable is tested against every camera again only when it or a camera
// has changed: moved (its transform's world version), changed its bounds or
// layer, or come back into the scene.

#include <cstdint>
#include <vector>

#include "platform/core/engine_module.hpp"
#include "platform/core/matrix.hpp"
#include "platform/render/bounds.hpp"

namespace platform {

class Camera;
class Drawable;
class Scene;

struct CameraView {
  Camera* camera;
  Mat4 view_projection;
  Vec3 position;
  uint32_t culling_mask;
  bool operator==(const CameraView& o) const {
    return camera == o.camera && view_projection.m == o.view_projection.m && culling_mask == o.culling_mask;
  }
};

class VisibilityTracker {
 public:
  enum class Kind { mesh, sprite, line, other };
  struct Seen {
    Drawable* drawable;
    Kind kind;
    Mat4 model;  // to the world; identity for bounds in world space
  };

  // Tests against every enabled camera, then runs the hooks of every change.
  // The views and tests stand as they are after the hooks.
  void update(Scene& scene);
  void attached(Component& c);
  void forget(Component& c);

  // Enabled cameras, in creation order.
  const std::vector<CameraView>& views() const { return views_; }
  // What views()[view] sees, in creation order.
  std::vector<Seen> seen_by(size_t view) const;

 private:
  struct Entry {
    Drawable* drawable = nullptr;
    Kind kind = Kind::other;
    bool live = false;  // drawn this frame: enabled, on an active object
    // What the last test saw and what it was made for.
    bool tested = false;
    uint64_t world_version = 0;
    Bounds bounds;
    int layer = 0;
    Mat4 model;
    std::vector<uint8_t> seen;  // by view
  };
  static Entry entry_for(Drawable& d);
  void learn_scene(Scene& scene);
  // Tests what changed since the last test.
  void test();
  static void test(Entry& e, const std::vector<CameraView>& views);

  bool learned_ = false;
  std::vector<Camera*> cameras_;
  std::vector<Entry> entries_;
  std::vector<CameraView> views_;
};

// For runs without a window; the window's renderer tracks visibility itself.
class VisibilityModule : public EngineModule {
 public:
  void render_phase() override;
  void component_attached(Component& c) override { tracker_.attached(c); }
  void component_destroying(Component& c) override { tracker_.forget(c); }

 private:
  VisibilityTracker tracker_;
};

}  // namespace platform
