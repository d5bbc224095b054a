/*
 * Turns the scene into one finished frame. render_phase finds what the cameras see, builds the UI,
 * draws the cameras unless the UI hides them, then draws the UI on top. draw_cameras settles the
 * clearing and gives each camera its part of the screen, and draw_view sorts what that camera sees
 * into meshes, sprites and lines. GL state carries over from step to step, so the order of the
 * calls matters.
 */
#include "platform/render/renderer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/gl.hpp"
#include "platform/render/light.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/mesh_pass.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/sprite_batch.hpp"
#include "platform/render/sprite_cache.hpp"
#include "platform/render/sprite_pass.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_cache.hpp"
#include "platform/render/ui_pass.hpp"

namespace platform {
namespace {

struct PixelBox {
  GLint x, y;
  GLsizei width, height;
};

// Rounds the edges and takes the size from their difference, so cameras that share an edge neither
// overlap nor leave a gap. A 101-pixel width split at 50.5 gives x 0, width 51 and x 51, width 50.
PixelBox pixel_box(const Camera& cam, const Screen& screen) {
  Camera::PixelRect r = cam.pixel_rect(screen);
  auto x = static_cast<GLint>(std::lround(r.x)), y = static_cast<GLint>(std::lround(r.y));
  return {x, y, static_cast<GLsizei>(std::lround(r.x + r.width)) - x,
          static_cast<GLsizei>(std::lround(r.y + r.height)) - y};
}

// Whether the boxes together cover the screen: each cell of the grid their edges
// cut the screen into lies inside one of them.
bool cover(const std::vector<PixelBox>& boxes, const Screen& screen) {
  std::vector<GLint> xs{0, screen.width}, ys{0, screen.height};
  for (const PixelBox& b : boxes) {
    xs.insert(xs.end(), {std::clamp(b.x, 0, screen.width), std::clamp(b.x + b.width, 0, screen.width)});
    ys.insert(ys.end(), {std::clamp(b.y, 0, screen.height), std::clamp(b.y + b.height, 0, screen.height)});
  }
  for (auto* v : {&xs, &ys}) {
    std::sort(v->begin(), v->end());
    v->erase(std::unique(v->begin(), v->end()), v->end());
  }
  for (size_t i = 0; i + 1 < xs.size(); ++i)
    for (size_t j = 0; j + 1 < ys.size(); ++j) {
      bool inside = std::any_of(boxes.begin(), boxes.end(), [&](const PixelBox& b) {
        // Box edges on the screen are grid lines, so a cell is never partly inside a box. With no
        // boxes the whole screen is one uncovered cell.
        return b.x <= xs[i] && xs[i + 1] <= b.x + b.width && b.y <= ys[j] && ys[j + 1] <= b.y + b.height;
      });
      if (!inside) return false;
    }
  return true;
}

}  // namespace

Renderer::Renderer()
    : meshes_(std::make_unique<MeshPass>()),
      batch_(std::make_unique<SpriteBatch>()),
      sprites_(std::make_unique<SpriteCache>()),
      texts_(std::make_unique<TextCache>(find_cjk_font())),
      ui_(std::make_unique<UiPass>()) {}

// Defined here because the unique_ptr members need complete types, which the header only
// forward-declares.
Renderer::~Renderer() = default;

int64_t Renderer::labels_rasterized() const { return texts_->rasterized(); }

void Renderer::component_attached(Component& c) {
  visibility_.attached(c);
  if (auto* light = dynamic_cast<const Light*>(&c)) lights_.push_back(light);
}

void Renderer::component_destroying(Component& c) {
  visibility_.forget(c);
  // sun() follows these pointers, so a destroyed light must leave the list; for other components
  // nothing matches.
  std::erase(lights_, &c);
}

Vec3 Renderer::sun() const {
  for (const Light* light : lights_)
    if (light->is_active_and_enabled()) return light->toward();
  return Light::kFixedSun;
}

void Renderer::draw_view(size_t index, float viewport_height, Vec3 sun) {
  const CameraView& view = visibility_.views()[index];
  // seen must outlive the passes below, because the Placed entries point at the matrices inside
  // it.
  std::vector<VisibilityTracker::Seen> seen = visibility_.seen_by(index);
  std::vector<Placed<MeshRenderer>> meshes;
  std::vector<Placed<SpriteRenderer>> sprites;
  std::vector<Placed<LineRenderer>> lines;
  std::vector<float> distance;
  for (const VisibilityTracker::Seen& s : seen) {
    switch (s.kind) {
      case VisibilityTracker::Kind::mesh: {
        auto* mesh = static_cast<const MeshRenderer*>(s.drawable);
        Bounds b = mesh->bounds();
        meshes.push_back({mesh, &s.model});
        distance.push_back((s.model.transform_point((b.min + b.max) * 0.5f) - view.position).sqr_length());
        break;
      }
      case VisibilityTracker::Kind::sprite: sprites.push_back({static_cast<const SpriteRenderer*>(s.drawable), &s.model}); break;
      case VisibilityTracker::Kind::line: lines.push_back({static_cast<const LineRenderer*>(s.drawable), &s.model}); break;
      case VisibilityTracker::Kind::other: break;
    }
  }
  // Nearest first: what they hide fails the depth test before it is shaded.
  std::vector<size_t> order(meshes.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Indices are sorted so that distance and meshes stay matched; squared distances give the same
  // order as true ones.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return distance[a] < distance[b]; });
  std::vector<Placed<MeshRenderer>> near_first;
  for (size_t i : order) near_first.push_back(meshes[i]);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  meshes_->draw_meshes(view.view_projection, viewport_height, sun, near_first);
  draw_world_sprites(*batch_, *sprites_, view.view_projection, sprites);
  // Lines are see-through, testing depth without writing it.
  glEnable(GL_BLEND);
  // Alpha has its own source factor so an opaque target stays opaque: 0.5 over 1 gives 0.5 + 0.5 =
  // 1, where GL_SRC_ALPHA would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  meshes_->draw_lines(view.view_projection, view.position, lines);
  // glClear obeys the depth mask, so leaving it off would stop the next camera from clearing
  // depth.
  glDepthMask(GL_TRUE);
}

bool Renderer::draw_cameras() {
  const Screen& screen = engine_->screen();
  const std::vector<CameraView>& views = visibility_.views();
  std::vector<size_t> by_depth(views.size());
  for (size_t i = 0; i < views.size(); ++i) by_depth[i] = i;
  // Lower depths draw first and higher ones land on top; equal depths keep their order in views.
  std::stable_sort(by_depth.begin(), by_depth.end(),
                   [&](size_t a, size_t b) { return views[a].camera->depth < views[b].camera->depth; });
  std::vector<PixelBox> cleared;
  for (const CameraView& v : views)
    if (v.camera->clear == CameraClear::color) cleared.push_back(pixel_box(*v.camera, screen));

  bool depth_clean = false;
  glViewport(0, 0, screen.width, screen.height);
  if (!cover(cleared, screen)) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    depth_clean = true;
  }
  // glClear ignores the viewport but obeys the scissor box, which keeps a camera's clear inside
  // its own rectangle.
  glEnable(GL_SCISSOR_TEST);
  const Vec3 light = sun();
  for (size_t i : by_depth) {
    const Camera& cam = *views[i].camera;
    PixelBox box = pixel_box(cam, screen);
    if (box.width <= 0 || box.height <= 0) continue;
    glViewport(box.x, box.y, box.width, box.height);
    glScissor(box.x, box.y, box.width, box.height);
    if (cam.clear == CameraClear::color) {
      glClearColor(cam.background.r, cam.background.g, cam.background.b, cam.background.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (cam.clear == CameraClear::depth_only) {
      glClear(GL_DEPTH_BUFFER_BIT);
    }
    draw_view(i, static_cast<float>(box.height), light);
    // A drawn camera may have written depth, so the result is true only after a full clear with no
    // camera drawn.
    depth_clean = false;
  }
  glDisable(GL_SCISSOR_TEST);
  return depth_clean;
}

void Renderer::render_phase() {
  Scene& scene = engine_->scene();
  const Screen& screen = engine_->screen();
  visibility_.update(scene);
  int64_t frame = engine_->time().frame_count;
  // Built before the cameras are drawn, because covers_screen then decides whether to draw them at
  // all.
  ui_->build(scene, screen, *sprites_, *texts_, frame);
  // draw_meshes counts on culling being off when it starts.
  glDisable(GL_CULL_FACE);
  bool depth_clean = ui_->covers_screen() ? false : draw_cameras();
  ui_->draw(*batch_, screen, depth_clean);
  // The caches are swept last, after the build and the draws that use them.
  texts_->sweep(frame);
  sprites_->sweep();
}

}  // namespace platform
