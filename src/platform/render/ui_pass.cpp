/*
 * Flattens the canvases of a scene into two triangle lists, opaque and blended, and draws them so
 * that hidden pixels are mostly not shaded. build must run before draw: it walks the graphics in
 * draw order, skips those under a full-screen opaque one, and sends images and texts through add,
 * which gives each piece the next layer as its depth. draw then paints the opaque pieces nearest
 * first under the depth test and the blended ones over them in build order. A frame is an origin
 * and two edge vectors, so turned rectangles take the same path.
 */
#include "platform/render/ui_pass.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/object.hpp"
#include "platform/core/screen.hpp"
#include "platform/render/sprite_cache.hpp"
#include "platform/render/text_cache.hpp"
#include "platform/ui/draw_order.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace platform {
namespace {

using Frame = UiPass::Frame;

Frame frame_of(const RectTransform& rt) {
  auto c = rt.world_corners();  // lower-left, upper-left, upper-right, lower-right
  return {c[0], c[3] - c[0], c[1] - c[0]};
}

void quad(const Frame& f, Vec2 lo, Vec2 hi, Color color, SpriteVertex (&v)[6]) {
  // Texture rows run from the top: v = 0 at hi.y.
  SpriteVertex a{f.at(lo), {0, 1}, color}, b{f.at({hi.x, lo.y}), {1, 1}, color}, c{f.at(hi), {1, 0}, color},
      d{f.at({lo.x, hi.y}), {0, 0}, color};
  SpriteVertex out[6] = {a, b, c, a, c, d};
  std::copy(std::begin(out), std::end(out), v);
}

// An upright frame over every pixel of the screen.
bool fills_screen(const Frame& f, const Screen& screen) {
  constexpr float kSlack = 0.01f;  // of a pixel
  // Either pair may hold, so quarter turns count as upright too; min and max below take care of
  // mirrored frames.
  bool upright = (std::fabs(f.across.y) < kSlack && std::fabs(f.up.x) < kSlack) ||
                 (std::fabs(f.across.x) < kSlack && std::fabs(f.up.y) < kSlack);
  if (!upright) return false;
  Vec3 far = f.origin + f.across + f.up;
  return std::min(f.origin.x, far.x) <= kSlack && std::min(f.origin.y, far.y) <= kSlack &&
         std::max(f.origin.x, far.x) >= static_cast<float>(screen.width) - kSlack &&
         std::max(f.origin.y, far.y) >= static_cast<float>(screen.height) - kSlack;
}

// Paints every pixel of its rectangle opaquely: a plain image, or a sprite with
// an opaque upright rectangle over its whole box.
bool opaque_over_its_rectangle(const Image& image) {
  // The tint multiplies the sprite's colours, so a see-through tint rules out a sprite as well as
  // a plain image.
  if (image.color.a < 1) return false;
  if (!image.sprite) return true;
  if (image.sprite->raster) return false;
  return std::any_of(image.sprite->shapes.begin(), image.sprite->shapes.end(), [](const Shape& s) {
    return s.kind == ShapeKind::rectangle && s.rotation == 0 && s.color.a >= 1 && s.center.x - s.size.x / 2 <= 0 &&
           s.center.y - s.size.y / 2 <= 0 && s.center.x + s.size.x / 2 >= 1 && s.center.y + s.size.y / 2 >= 1;
  });
}

}  // namespace

void UiPass::add(const SpriteVertex* v, size_t count, GLuint texture, bool opaque) {
  std::vector<SpriteVertex>& out = opaque ? opaque_ : blended_;
  size_t first = out.size();
  out.insert(out.end(), v, v + count);
  for (size_t i = first; i < out.size(); ++i) out[i].position.z = static_cast<float>(layer_);
  // Runs hold indices, not pointers, since the vectors may still move as they grow. Opaque runs
  // stay apart so draw can reverse them. Successive blended pieces with one texture are joined,
  // even with opaque pieces between them, as the depth is in the vertices.
  if (opaque)
    opaque_runs_.push_back({first, count, 0});
  else if (!blended_runs_.empty() && blended_runs_.back().texture == texture)
    blended_runs_.back().count += count;
  else
    blended_runs_.push_back({first, count, texture});
  ++layer_;
}

void UiPass::add_image(const Image& image, const Frame& f, SpriteCache& sprites) {
  SpriteVertex v[6];
  if (!image.sprite) {
    quad(f, {0, 0}, {1, 1}, image.color, v);
    add(v, 6, 0, image.color.a >= 1);
    return;
  }
  SpriteCache::Drawing d = sprites.get(image.sprite, {f.across.length(), f.up.length()});
  if (d.raster) {
    quad(f, {0, 0}, {1, 1}, image.color, v);
    add(v, 6, d.raster, false);
  }
  std::vector<SpriteVertex> shape;
  size_t first = 0;
  for (size_t end : d.shapes.shape_ends) {
    shape.clear();
    for (size_t i = first; i < end; ++i) {
      const ShapeVertex& s = d.shapes.vertices[i];
      shape.push_back({f.at(s.position), {0, 0}, image.color * s.color});
    }
    first = end;
    // A shape in one colour: see-through ones blend, invisible ones are left out.
    if (shape.empty() || shape.front().color.a <= 0) continue;
    add(shape.data(), shape.size(), 0, shape.front().color.a >= 1);
  }
}

void UiPass::add_text(const Text& text, const Frame& f, Vec2 size, TextCache& texts, int64_t frame) {
  float width_px = f.across.length(), height_px = f.up.length();
  if (size.x <= 0 || size.y <= 0 || width_px < 0.5f || height_px < 0.5f || text.text.empty()) return;
  // Pixels per canvas unit as drawn: a label 200 units wide that covers 300 px gives 1.5, so a 14
  // unit font is laid out at 21 px.
  TextRequest r = text_request(text, width_px / size.x, {width_px, height_px});
  const TextCache::Entry& e = texts.get(r, frame);
  if (!e.texture.id()) return;
  // From bitmap pixels to fractions of the box; they pass 0 or 1 where the text overflows it.
  Vec2 lo{e.left / width_px, e.bottom / height_px};
  Vec2 hi{(e.left + e.width) / width_px, (e.bottom + e.height) / height_px};
  SpriteVertex v[6];
  quad(f, lo, hi, text.color, v);
  add(v, 6, e.texture.id(), false);
}

void UiPass::build(const Scene& scene, const Screen& screen, SpriteCache& sprites, TextCache& texts, int64_t frame) {
  opaque_.clear();
  blended_.clear();
  opaque_runs_.clear();
  blended_runs_.clear();
  layer_ = 0;
  covers_screen_ = false;
  refresh_canvases(scene);
  struct Placed {
    const Graphic* graphic;
    const RectTransform* rect;
    Frame frame;
  };
  std::vector<Placed> placed;
  for (const Graphic* g : ui_draw_order(scene)) {
    const RectTransform* rt = g->rect_transform();
    // Invisible, though it may still take pointer hits.
    if (!rt || g->color.a <= 0) continue;
    placed.push_back({g, rt, frame_of(*rt)});
  }
  // Nothing under the topmost opaque graphic that fills the screen can show.
  size_t first = 0;
  // Searched from the top down, so the first hit hides the most; with no hit, first stays 0 and
  // the whole list is added.
  for (size_t i = placed.size(); i-- > 0;) {
    auto* image = dynamic_cast<const Image*>(placed[i].graphic);
    if (image && opaque_over_its_rectangle(*image) && fills_screen(placed[i].frame, screen)) {
      first = i;
      covers_screen_ = true;
      break;
    }
  }
  for (size_t i = first; i < placed.size(); ++i) {
    const Placed& p = placed[i];
    if (auto* image = dynamic_cast<const Image*>(p.graphic))
      add_image(*image, p.frame, sprites);
    else if (auto* text = dynamic_cast<const Text*>(p.graphic))
      add_text(*text, p.frame, p.rect->rect().size, texts, frame);
  }
}

void UiPass::draw(SpriteBatch& batch, const Screen& screen, bool depth_clean) const {
  if (opaque_.empty() && blended_.empty()) return;
  auto w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
  // Layer k at depth k: later layers are nearer.
  Mat4 transform = Mat4::orthographic(0, w, 0, h, -static_cast<float>(layer_ + 1), 1);
  glViewport(0, 0, screen.width, screen.height);
  bool depth = !opaque_.empty();
  if (depth) {
    if (!depth_clean) glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    batch.begin(transform);
    for (auto run = opaque_runs_.rbegin(); run != opaque_runs_.rend(); ++run)
      batch.add(&opaque_[run->first], run->count, 0);
    // Flushes the opaque triangles before the blend and depth state changes below.
    batch.end();
  } else {
    // With no opaque pieces, the order of drawing alone decides what is on top.
    glDisable(GL_DEPTH_TEST);
  }
  glEnable(GL_BLEND);
  // Alpha adds up as coverage: 0.5 over an opaque pixel gives 0.5 + 1 * 0.5 = 1, where the colour
  // factors would give 0.75 and leave the target partly see-through.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Blended pieces are tested against the opaque depth, so a nearer opaque one hides them, but
  // they do not write depth.
  glDepthMask(GL_FALSE);
  batch.begin(transform);
  for (const Run& run : blended_runs_) batch.add(&blended_[run.first], run.count, run.texture);
  batch.end();
  // glClear leaves depth alone while the mask is off, so it is turned on again for the next clear.
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace platform
