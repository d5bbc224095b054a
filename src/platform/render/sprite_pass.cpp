#include "platform/render/sprite_pass.hpp"

#include "platform/render/gl.hpp"
#include "platform/render/sprite_batch.hpp"
#include "platform/render/sprite_cache.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace platform {
namespace {

struct Layer {
  size_t first, count;  // in the vertex list
  GLuint texture;
  bool opaque;
};

// Each layer on its own, a step of depth nearer than the one before it: a few
// units of a 24-bit depth buffer, moved in clip space so that any camera keeps it.
// (Not polygon offset: software GL compiles a new pipeline for each offset.)
void draw_layer(SpriteBatch& batch, const Mat4& view_projection, const std::vector<SpriteVertex>& vertices,
                const Layer& layer, size_t index) {
  constexpr float kStep = 1.0f / (1 << 21);
  Mat4 nearer = view_projection;
  float shift = -kStep * static_cast<float>(index);
  for (int col = 0; col < 4; ++col) nearer.at(2, col) += shift * view_projection.at(3, col);
  batch.begin(nearer);
  batch.add(&vertices[layer.first], layer.count, layer.texture);
  batch.end();
}

}  // namespace

void draw_world_sprites(SpriteBatch& batch, SpriteCache& cache, const Mat4& view_projection,
                        const std::vector<Placed<SpriteRenderer>>& sprites) {
  std::vector<SpriteVertex> vertices;
  std::vector<Layer> layers;
  auto add_layer = [&](size_t first, GLuint texture, bool opaque) {
    if (vertices.size() > first) layers.push_back({first, vertices.size() - first, texture, opaque});
  };
  for (auto [s, model_of] : sprites) {
    if (!s->sprite) continue;
    const Mat4& model = *model_of;
    auto at = [&](Vec2 unit) { return model.transform_point({unit.x - 0.5f, unit.y - 0.5f, 0}); };
    SpriteCache::Drawing d = cache.get(s->sprite, {model.transform_vector({1, 0, 0}).length(),
                                                   model.transform_vector({0, 1, 0}).length()});
    if (d.raster) {
      size_t first = vertices.size();
      SpriteVertex a{at({0, 0}), {0, 1}, s->color}, b{at({1, 0}), {1, 1}, s->color}, c{at({1, 1}), {1, 0}, s->color},
          e{at({0, 1}), {0, 0}, s->color};
      vertices.insert(vertices.end(), {a, b, c, a, c, e});
      add_layer(first, d.raster, false);
    }
    size_t begin = 0;
    for (size_t end : d.shapes.shape_ends) {
      size_t first = vertices.size();
      Color color = end > begin ? s->color * d.shapes.vertices[begin].color : Color{};
      // A shape is in one colour: an invisible one is left out.
      if (color.a > 0)
        for (size_t i = begin; i < end; ++i)
          vertices.push_back({at(d.shapes.vertices[i].position), {0, 0}, s->color * d.shapes.vertices[i].color});
      add_layer(first, 0, color.a >= 1);
      begin = end;
    }
  }
  if (layers.empty()) return;
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  for (size_t i = layers.size(); i-- > 0;)
    if (layers[i].opaque) draw_layer(batch, view_projection, vertices, layers[i], i);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (size_t i = 0; i < layers.size(); ++i)
    if (!layers[i].opaque) draw_layer(batch, view_projection, vertices, layers[i], i);
}

}  // namespace platform
