#pragma once
// Conversions between screen pixels and the local space of UI elements.

#include <optional>

#include "platform/core/math.hpp"

namespace platform {

class Object;
class RectTransform;

// The local point of the rectangle under a screen point; empty when the
// element is on no canvas or its plane is edge-on or collapsed.
std::optional<Vec2> screen_to_local(const RectTransform& rect, Vec2 screen);
// The screen point of a local point of the rectangle; empty when on no canvas.
std::optional<Vec2> local_to_screen(const RectTransform& rect, Vec2 local);
// The centre of the element's rectangle on screen; empty for objects that
// are not UI elements on a canvas.
std::optional<Vec2> screen_center(const Object& object);

}  // namespace platform
