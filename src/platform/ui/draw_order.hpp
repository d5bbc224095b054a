#pragma once
// The order in which canvases draw their graphics, back to front; hit tests
// walk it front to back. Canvases that sort alone (root canvases and nested
// ones with override sorting) are ordered by sorting_order, equal orders in
// hierarchy order (a nested canvas after the one it sits in); inside a
// canvas, graphics follow the hierarchy (later children on top).

#include <vector>

namespace platform {

class Scene;
class Graphic;

// Only graphics that are drawn: enabled, on active objects, under enabled canvases.
std::vector<Graphic*> ui_draw_order(const Scene& scene);

// Places every root canvas over the screen as it is now.
void refresh_canvases(const Scene& scene);

}  // namespace platform
