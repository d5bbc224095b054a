#pragma once
// A pointer's screen position in the units of the canvas an element is on,
// so the camera sliders move alike on every screen size.

#include "platform/core/math.hpp"

namespace platform {
class Component;
}

namespace games::golf {

platform::Vec2 pointer_in_canvas_units(const platform::Component& slider, platform::Vec2 screen);

}  // namespace games::golf
