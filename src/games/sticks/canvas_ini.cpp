/*
 * Walks the canvas's direct children once, on awake, and rescales those whose names are listed,
 * using the formulas in rules. A stick added later would keep its layout size.
 */
#include "games/sticks/canvas_ini.hpp"

#include <algorithm>
#include <iterator>

#include "games/sticks/rules.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/rect_transform.hpp"

namespace games::sticks {

using namespace platform;

namespace {

// Player 2's paddle stick "stick5 (1)" is scaled with the rest.
constexpr const char* kSticks[] = {"stick1",     "stick2",     "stick3", "stick4",   "stick3 (1)",
                                   "stick4 (1)", "stick5",     "stick5 (1)", "stick5_1", "stick6"};

}  // namespace

void canvas_ini::awake() {
  engine().time().target_frame_rate = 30;
  const float height = static_cast<float>(engine().screen().height);
  // At a height of 1920 this is 1.5, and a stick at y 560 moves to 840.
  const float k = stick_scale_factor(height);
  for (Transform* child : transform().children()) {
    Object& stick = child->object();
    // Names must match exactly, so "stick5 ring" is skipped here; knob_ring copies the knob's
    // scaled values to it afterwards.
    if (std::find(std::begin(kSticks), std::end(kSticks), stick.name()) == std::end(kSticks)) continue;
    child->set_local_scale(child->local_scale() * k);
    if (auto* rect = stick.get_component<RectTransform>())
      rect->set_anchored_position(scaled_stick_position(rect->anchored_position(), height));
  }
}

}  // namespace games::sticks
