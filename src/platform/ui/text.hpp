#pragma once
// A UTF-8 text label laid out in its rectangle.

#include <string>

#include "platform/ui/graphic.hpp"

namespace platform {

enum class TextAnchor {
  upper_left, upper_center, upper_right,
  middle_left, middle_center, middle_right,
  lower_left, lower_center, lower_right,
};
enum class HorizontalWrap { wrap, overflow };
enum class VerticalWrap { truncate, overflow };

class Text : public Graphic {
  COMPONENT_CLASS(Text)
 public:
  std::string text;
  int font_size = 14;
  TextAnchor alignment = TextAnchor::upper_left;
  HorizontalWrap horizontal_overflow = HorizontalWrap::wrap;
  VerticalWrap vertical_overflow = VerticalWrap::truncate;
  // Best fit picks the largest size in [min_size, max_size] that fits the rectangle.
  bool best_fit = false;
  int min_size = 10;
  int max_size = 40;
  // Without best fit: a text that does not fit the rectangle at font_size is
  // drawn at the largest size down to min_size that fits; one that fits keeps
  // font_size.
  bool shrink_to_fit = false;
  // Multiplies the font's line height.
  float line_spacing = 1;

  Text() { color = Color{0.196f, 0.196f, 0.196f, 1}; }
};

}  // namespace platform
