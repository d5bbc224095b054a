#pragma once
// Small builders for UI elements in scene builders, and the slide helpers
// that skip an element without an animation.

#include <string>

#include "platform/core/math.hpp"
#include "platform/tween/ui_animation.hpp"
#include "platform/ui/color.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/ui/text.hpp"

namespace platform {
class Image;
class Object;
}  // namespace platform

namespace shell {

// A centred element at an anchored position.
platform::Object& ui_element(platform::Object& parent, std::string name, platform::Vec2 position,
                             platform::Vec2 size);
// An element with an image (a sprite, or a plain rectangle of the colour).
platform::Image& ui_image(platform::Object& parent, std::string name, platform::Vec2 position, platform::Vec2 size,
                          platform::Color color, platform::SpriteRef sprite = nullptr);

struct LabelStyle {
  int font_size = 40;
  platform::Color color = platform::Color::white();
  platform::TextAnchor alignment = platform::TextAnchor::middle_center;
};
// A label that takes no pointer hits, so taps fall through to its button.
platform::Text& ui_label(platform::Object& parent, std::string name, std::string text, platform::Vec2 position,
                         platform::Vec2 size, LabelStyle style = {});

// Lets a label shrink, down to min_size, where its words need more lines than
// its box holds (in some language); one that fits keeps its size.
void shrink_to_fit(platform::Text& label, int min_size);

// A slide animation on the element, off to start_out when it should wait for its first move-in.
platform::UiAnimation& add_slide(platform::Object& element, platform::UiPreset from, bool start_out);

// Move in or out through the element's animation (and its descendants' unless
// with_children is off); an element without one is skipped with a log line.
void slide_in(platform::Object* element, bool with_children = true);
void slide_out(platform::Object* element, bool with_children = true);

}  // namespace shell
