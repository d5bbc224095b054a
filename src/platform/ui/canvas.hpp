#pragma once
// A screen-space canvas. A root canvas (no canvas above it) maps its units to
// screen pixels: screen = screen centre + canvas-local * scale_factor, so the
// world positions of its elements are screen pixels (origin bottom-left,
// y up). Its rectangle covers the screen. The scale factor follows the screen
// height against reference_height unless a component fixes it.
//
// A nested canvas draws inline with its parent canvas unless it overrides
// sorting: then it draws and takes hits by its own sorting_order, above
// everything of lower order (used to lift a dragged card above the rest).

#include <optional>

#include "platform/core/component.hpp"

namespace platform {

class RectTransform;

class Canvas : public Component {
  COMPONENT_CLASS(Canvas)
 public:
  float reference_height = 1920;
  int sorting_order = 0;
  bool override_sorting = false;

  // Screen pixels per canvas unit; a nested canvas uses its root's.
  float scale_factor() const;
  // Fixes the factor (a component scaling by width, say); follow_screen() undoes it.
  void set_scale_factor(float factor);
  void follow_screen() { fixed_scale_.reset(); }

  bool is_root() const;
  // The topmost enabled canvas at or above this one (itself when root), or null.
  Canvas* root_canvas() const;
  // Whether this canvas draws by its own sorting order.
  bool sorts_alone() const { return is_root() || override_sorting; }

  RectTransform& rect_transform();
  // Places a root canvas over the screen as it is now. Cheap when nothing
  // changed; the event system and the converters call it before they look.
  void refresh();

  void awake() override;
  void on_enable() override;
  void update() override;

 private:
  std::optional<float> fixed_scale_;
};

// The nearest enabled canvas at or above the object, or null.
Canvas* canvas_of(const class Object& object);

}  // namespace platform
