/*
 * Flattens the scene's active hierarchy into one back-to-front list of graphics by filling layers
 * depth first, sorting them and joining them.
 */
#include "platform/ui/draw_order.hpp"

#include <algorithm>

#include "platform/core/scene.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"

namespace platform {
namespace {

struct Layer {
  int sorting_order;
  std::vector<Graphic*> graphics;
};

// Walks one object's subtree; a canvas that sorts alone opens a layer of its own.
void collect(const Object& o, int layer, std::vector<Layer>& layers) {
  if (!o.active_in_hierarchy() || o.destroying()) return;
  if (const Canvas* canvas = o.get_component<Canvas>()) {
    if (!canvas->enabled()) return;  // a switched-off canvas shows nothing
    // A layer of -1 means no canvas above yet, so graphics there are dropped. A nested canvas
    // without its own sorting keeps adding to its parent's layer.
    if (layer < 0 || canvas->sorts_alone()) {
      layers.push_back({canvas->sorting_order, {}});
      layer = static_cast<int>(layers.size()) - 1;
    }
  }
  if (layer >= 0)
    for (Graphic* g : o.get_components<Graphic>())
      if (g->enabled()) layers[layer].graphics.push_back(g);
  // Passes the layer as an index because the recursion can grow the vector and move its elements.
  for (Transform* child : o.transform().children()) collect(child->object(), layer, layers);
}

}  // namespace

std::vector<Graphic*> ui_draw_order(const Scene& scene) {
  std::vector<Layer> layers;
  for (Object* root : scene.roots()) collect(*root, -1, layers);
  // Stability keeps equal orders in the sequence the walk opened them: orders 5, 0, 5 become 0,
  // first 5, second 5.
  std::stable_sort(layers.begin(), layers.end(),
                   [](const Layer& a, const Layer& b) { return a.sorting_order < b.sorting_order; });
  std::vector<Graphic*> out;
  for (Layer& layer : layers) out.insert(out.end(), layer.graphics.begin(), layer.graphics.end());
  return out;
}

void refresh_canvases(const Scene& scene) {
  for (Canvas* canvas : scene.find_components<Canvas>())
    if (canvas->enabled() && canvas->is_root()) canvas->refresh();
}

}  // namespace platform
