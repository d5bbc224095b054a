#pragma once
// Both races split the screen into two half-screen canvases under one canvas
// that counts in screen pixels, and their sticks read a touch in the pixels
// of their own half.

#include "platform/core/math.hpp"

namespace platform {
class Object;
}

namespace games::racing {

// A half of the screen as a canvas of its own, from `bottom` (0 or 0.5) up.
platform::Object& half_canvas(platform::Object& pixels, const char* name, float bottom);

// The pointer less half the canvas's size; with upper_correction (a drag on
// the upper half) the canvas's height comes off once more, so the point is
// relative to the upper half's centre.
platform::Vec3 half_canvas_touch(const platform::Object* canvas, platform::Vec2 pointer, bool upper_correction);

}  // namespace games::racing
