/*
 * Answers a graphic's layout and visibility questions by asking its object afresh on each call;
 * this code stores no result.
 */
#include "platform/ui/graphic.hpp"

#include "platform/core/object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"

namespace platform {

RectTransform* Graphic::rect_transform() const { return object().get_component<RectTransform>(); }

const Canvas* Graphic::canvas() const { return canvas_of(object()); }

bool Graphic::drawn() const { return is_active_and_enabled() && canvas(); }

}  // namespace platform
