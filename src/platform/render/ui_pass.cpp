#include "platform/render/ui_pass.hpp"

#include <cmath>

#include "platform/core/object.hpp"
#include "platform/core/screen.hpp"
#include "platform/render/sprite_batch.hpp"
#include "platform/render/sprite_cache.hpp"
#include "platform/render/text_cache.hpp"
#include "platform/ui/draw_order.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace platform {
namespace {

Color tint(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Maps fractions of the element's rectangle onto its corners on screen.
struct Frame {
  Vec3 origin, across, up;  // lower-left, to lower-right, to upper-left
  Vec3 at(Vec2 f) const { return origin + across * f.x + up * f.y; }
};

void add_quad(SpriteBatch& batch, const Frame& f, Vec2 lo, Vec2 hi, Color color, GLuint texture) {
  // Texture rows run from the top: v = 0 at hi.y.
  SpriteVertex a{f.at(lo), {0, 1}, color}, b{f.at({hi.x, lo.y}), {1, 1}, color}, c{f.at(hi), {1, 0}, color},
      d{f.at({lo.x, hi.y}), {0, 0}, color};
  SpriteVertex v[6] = {a, b, c, a, c, d};
  batch.add(v, 6, texture);
}

void draw_image(const Image& image, const Frame& f, SpriteBatch& batch, SpriteCache& sprites) {
  if (!image.sprite) {
    add_quad(batch, f, {0, 0}, {1, 1}, image.color, 0);
    return;
  }
  SpriteCache::Drawing d = sprites.get(image.sprite, {f.across.length(), f.up.length()});
  if (d.raster) add_quad(batch, f, {0, 0}, {1, 1}, image.color, d.raster);
  std::vector<SpriteVertex> v;
  v.reserve(d.shapes.vertices.size());
  for (const ShapeVertex& s : d.shapes.vertices) v.push_back({f.at(s.position), {0, 0}, tint(image.color, s.color)});
  if (!v.empty()) batch.add(v.data(), v.size(), 0);
}

void draw_text(const Text& text, const Frame& f, Vec2 size, SpriteBatch& batch, TextCache& texts, int64_t frame) {
  float width_px = std::sqrt(f.across.dot(f.across)), height_px = std::sqrt(f.up.dot(f.up));
  if (size.x <= 0 || size.y <= 0 || width_px < 0.5f || height_px < 0.5f || text.text.empty()) return;
  float scale = width_px / size.x;  // pixels per canvas unit
  auto px = [scale](float units) { return static_cast<int>(std::lround(units * scale)); };
  TextRequest r{text.text,           px(static_cast<float>(text.font_size)),
                width_px,            height_px,
                text.alignment,      text.horizontal_overflow,
                text.vertical_overflow, text.best_fit,
                px(static_cast<float>(text.min_size)), px(static_cast<float>(text.max_size)),
                text.line_spacing};
  const TextCache::Entry& e = texts.get(r, frame);
  if (!e.texture.id()) return;
  Vec2 lo{e.left / width_px, e.bottom / height_px};
  Vec2 hi{(e.left + e.width) / width_px, (e.bottom + e.height) / height_px};
  add_quad(batch, f, lo, hi, text.color, e.texture.id());
}

}  // namespace

void draw_canvases(const Scene& scene, const Screen& screen, SpriteBatch& batch, SpriteCache& sprites,
                   TextCache& texts, int64_t frame) {
  refresh_canvases(scene);
  auto w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
  batch.begin(Mat4::orthographic(0, w, 0, h, -1000, 1000));
  for (Graphic* g : ui_draw_order(scene)) {
    RectTransform* rt = g->rect_transform();
    if (!rt) continue;
    auto c = rt->world_corners();  // lower-left, upper-left, upper-right, lower-right
    Frame f{c[0], c[3] - c[0], c[1] - c[0]};
    if (auto* image = dynamic_cast<const Image*>(g))
      draw_image(*image, f, batch, sprites);
    else if (auto* text = dynamic_cast<const Text*>(g))
      draw_text(*text, f, rt->rect().size, batch, texts, frame);
  }
  batch.end();
}

}  // namespace platform
