#include "platform/render/renderer.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/gl.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/mesh_pass.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/sprite_batch.hpp"
#include "platform/render/sprite_cache.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_cache.hpp"
#include "platform/render/ui_pass.hpp"

namespace platform {
namespace {

template <class T>
std::vector<T*> drawn_by(const Scene& scene, const Camera& cam) {
  std::vector<T*> out;
  for (T* r : scene.find_components<T>())
    if (r->enabled() && cam.draws_layer(r->object().layer())) out.push_back(r);
  return out;
}

void draw_sprites(SpriteBatch& batch, SpriteCache& cache, const Mat4& view_projection,
                  const std::vector<SpriteRenderer*>& sprites) {
  batch.begin(view_projection);
  for (const SpriteRenderer* s : sprites) {
    if (!s->sprite) continue;
    Mat4 model = world_matrix(s->transform());
    auto at = [&](Vec2 unit) { return model.transform_point({unit.x - 0.5f, unit.y - 0.5f, 0}); };
    SpriteCache::Drawing e = cache.get(s->sprite, {model.transform_vector({1, 0, 0}).length(),
                                                   model.transform_vector({0, 1, 0}).length()});
    if (e.raster) {
      SpriteVertex a{at({0, 0}), {0, 1}, s->color}, b{at({1, 0}), {1, 1}, s->color}, c{at({1, 1}), {1, 0}, s->color},
          d{at({0, 1}), {0, 0}, s->color};
      SpriteVertex quad[6] = {a, b, c, a, c, d};
      batch.add(quad, 6, e.raster);
    }
    std::vector<SpriteVertex> v;
    for (const ShapeVertex& sv : e.shapes.vertices)
      v.push_back({at(sv.position), {0, 0},
                   {s->color.r * sv.color.r, s->color.g * sv.color.g, s->color.b * sv.color.b,
                    s->color.a * sv.color.a}});
    if (!v.empty()) batch.add(v.data(), v.size(), 0);
  }
  batch.end();
}

}  // namespace

Renderer::Renderer()
    : meshes_(std::make_unique<MeshPass>()),
      batch_(std::make_unique<SpriteBatch>()),
      sprites_(std::make_unique<SpriteCache>()),
      texts_(std::make_unique<TextCache>(find_cjk_font())) {}

Renderer::~Renderer() = default;

int64_t Renderer::labels_rasterized() const { return texts_->rasterized(); }

void Renderer::draw_cameras() {
  Scene& scene = engine_->scene();
  const Screen& screen = engine_->screen();
  std::vector<Camera*> cameras;
  for (Camera* c : scene.find_components<Camera>())
    if (c->enabled()) cameras.push_back(c);
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });

  glEnable(GL_SCISSOR_TEST);
  for (Camera* cam : cameras) {
    Camera::PixelRect r = cam->pixel_rect(screen);
    auto x = static_cast<GLint>(std::lround(r.x)), y = static_cast<GLint>(std::lround(r.y));
    auto w = static_cast<GLsizei>(std::lround(r.x + r.width)) - x, h = static_cast<GLsizei>(std::lround(r.y + r.height)) - y;
    if (w <= 0 || h <= 0) continue;
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    if (cam->clear == CameraClear::color) {
      glClearColor(cam->background.r, cam->background.g, cam->background.b, cam->background.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (cam->clear == CameraClear::depth_only) {
      glClear(GL_DEPTH_BUFFER_BIT);
    }
    Mat4 vp = cam->view_projection();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    meshes_->draw_meshes(vp, drawn_by<MeshRenderer>(scene, *cam));
    // See-through things after the solid ones, testing depth without writing it.
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    draw_sprites(*batch_, *sprites_, vp, drawn_by<SpriteRenderer>(scene, *cam));
    meshes_->draw_lines(vp, cam->transform().position(), drawn_by<LineRenderer>(scene, *cam));
    glDepthMask(GL_TRUE);
  }
  glDisable(GL_SCISSOR_TEST);
}

void Renderer::render_phase() {
  visibility_.update(engine_->scene());
  const Screen& screen = engine_->screen();
  glViewport(0, 0, screen.width, screen.height);
  glDisable(GL_CULL_FACE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  draw_cameras();

  glViewport(0, 0, screen.width, screen.height);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  int64_t frame = engine_->time().frame_count;
  draw_canvases(engine_->scene(), screen, *batch_, *sprites_, *texts_, frame);
  texts_->sweep(frame);
  sprites_->sweep();
}

}  // namespace platform
