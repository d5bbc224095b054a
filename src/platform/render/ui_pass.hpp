#pragma once
// Draws the screen-space canvases over the 3D scene: images (plain, vector
// shapes, rasters) and labels, in the UI layer's draw order.
//
// What it draws looks as if painted back to front, but each screen pixel is
// shaded about once: every shape gets a depth by its place in the order, the
// opaque ones are drawn first, nearest first and without blending, so what
// they hide is never shaded; then the see-through ones blend back to front
// over them. Graphics with alpha 0 are not drawn (they still take pointer
// hits), nor is anything under an opaque graphic that fills the screen.

#include <cstdint>
#include <vector>

#include "platform/render/sprite_batch.hpp"

namespace platform {

class Image;
class Scene;
struct Screen;
class SpriteCache;
class Text;
class TextCache;

class UiPass {
 public:
  // Maps fractions of an element's rectangle onto its corners on screen.
  struct Frame {
    Vec3 origin, across, up;  // lower-left, to lower-right, to upper-left
    Vec3 at(Vec2 f) const { return origin + across * f.x + up * f.y; }
  };

  // Lays out this frame's canvases.
  void build(const Scene& scene, const Screen& screen, SpriteCache& sprites, TextCache& texts, int64_t frame);
  // An opaque graphic fills the screen: nothing drawn before the UI would show.
  bool covers_screen() const { return covers_screen_; }
  // depth_clean: the depth buffer holds nothing since it was last cleared.
  void draw(SpriteBatch& batch, const Screen& screen, bool depth_clean) const;

 private:
  struct Run {
    size_t first, count;
    GLuint texture;
  };
  // One layer: a shape in one colour, or a textured quad.
  void add(const SpriteVertex* v, size_t count, GLuint texture, bool opaque);
  void add_image(const Image& image, const Frame& f, SpriteCache& sprites);
  void add_text(const Text& text, const Frame& f, Vec2 size, TextCache& texts, int64_t frame);

  std::vector<SpriteVertex> opaque_;  // plain colour
  std::vector<SpriteVertex> blended_;
  std::vector<Run> opaque_runs_, blended_runs_;  // back to front
  int layer_ = 0;
  bool covers_screen_ = false;
};

}  // namespace platform
