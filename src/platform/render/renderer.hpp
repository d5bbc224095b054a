#pragma once
// Draws a frame in the engine's render phase: every enabled camera by depth
// (meshes nearest first, then sprites and lines), then the screen-space
// canvases on top. Meshes are lit by the scene's first enabled directional
// light, or a fixed sun. Each camera draws only what its frustum holds; the screen
// is cleared only where no camera clears it, and not at all when an opaque
// canvas graphic fills it. Needs a current OpenGL context (a GlWindow); runs
// without a window install the VisibilityModule instead.

#include <memory>
#include <vector>

#include "platform/core/engine_module.hpp"
#include "platform/core/math.hpp"
#include "platform/render/visibility.hpp"

namespace platform {

class Light;
class MeshPass;
class SpriteBatch;
class SpriteCache;
class TextCache;
class UiPass;

class Renderer : public EngineModule {
 public:
  Renderer();
  ~Renderer() override;

  void render_phase() override;
  void component_attached(Component& c) override;
  void component_destroying(Component& c) override;

  // Labels rasterised so far (a label that does not change is rasterised once).
  int64_t labels_rasterized() const;

 private:
  // True when it left the depth buffer cleared and untouched.
  bool draw_cameras();
  void draw_view(size_t index, float viewport_height, Vec3 sun);
  // The way toward the first enabled light, or toward the fixed sun.
  Vec3 sun() const;

  VisibilityTracker visibility_;
  std::vector<const Light*> lights_;  // as they were attached
  std::unique_ptr<MeshPass> meshes_;
  std::unique_ptr<SpriteBatch> batch_;
  std::unique_ptr<SpriteCache> sprites_;
  std::unique_ptr<TextCache> texts_;
  std::unique_ptr<UiPass> ui_;
};

}  // namespace platform
