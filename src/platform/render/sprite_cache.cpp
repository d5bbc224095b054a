#include "platform/render/sprite_cache.hpp"

#include <cmath>

namespace platform {
namespace {

// Proportions a step of 1/1024 octave apart share a tessellation: well under a
// pixel on any corner.
constexpr float kStepsPerOctave = 1024;
// An element whose proportions keep changing (a stretching animation) would
// otherwise leave a tessellation behind for each frame.
constexpr size_t kMaxProportions = 32;

int proportion_key(Vec2 box) {
  float ratio = box.x / box.y;
  if (!(box.x > 0 && box.y > 0) || !std::isfinite(ratio)) return 0;
  return static_cast<int>(std::lround(std::log2(ratio) * kStepsPerOctave));
}

// The box of a key, its shorter side 1.
Vec2 box_of(int key) {
  if (key == 0) return {1, 1};
  float ratio = std::exp2(static_cast<float>(key) / kStepsPerOctave);
  return ratio > 1 ? Vec2{ratio, 1} : Vec2{1, 1 / ratio};
}

}  // namespace

SpriteCache::Drawing SpriteCache::get(const SpriteRef& sprite, Vec2 box) {
  auto it = entries_.find(sprite.get());
  // The same address may be a new sprite once the old one is gone.
  if (it == entries_.end() || it->second.sprite.lock() != sprite) {
    Entry e{sprite, {}, depends_on_box(sprite->shapes), {}};
    if (sprite->raster && sprite->raster->width > 0 && sprite->raster->height > 0)
      e.raster = GlTexture(PixelImage{sprite->raster->width, sprite->raster->height, sprite->raster->rgba});
    it = entries_.insert_or_assign(sprite.get(), std::move(e)).first;
  }
  Entry& e = it->second;
  int key = e.depends_on_box ? proportion_key(box) : 0;
  auto shapes = e.shapes.find(key);
  if (shapes == e.shapes.end()) {
    if (e.shapes.size() >= kMaxProportions) e.shapes.clear();
    Tessellation t;
    for (const std::vector<ShapeVertex>& part : tessellate_visible(sprite->shapes, box_of(key))) {
      t.vertices.insert(t.vertices.end(), part.begin(), part.end());
      t.shape_ends.push_back(t.vertices.size());
    }
    shapes = e.shapes.emplace(key, std::move(t)).first;
  }
  return {e.raster.id(), shapes->second};
}

void SpriteCache::sweep() { std::erase_if(entries_, [](const auto& kv) { return kv.second.sprite.expired(); }); }

}  // namespace platform
