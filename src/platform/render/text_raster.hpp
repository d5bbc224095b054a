#pragma once
// Lays out and rasterises a label with SDL_ttf: line breaks, word wrapping
// (CJK text breaks between any two characters), alignment, vertical truncation
// and best-fit shrinking. Needs no GPU, so runs without a window lay labels out too.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/render/font_file.hpp"
#include "platform/render/pixel_image.hpp"
#include "platform/ui/text.hpp"

struct _TTF_Font;

namespace platform {

struct TextRequest {
  std::string text;
  int pixel_size = 14;
  float box_width = 0, box_height = 0;  // pixels
  TextAnchor alignment = TextAnchor::upper_left;
  HorizontalWrap horizontal = HorizontalWrap::wrap;
  VerticalWrap vertical = VerticalWrap::truncate;
  bool best_fit = false;
  bool shrink_to_fit = false;
  int min_pixel_size = 10, max_pixel_size = 40;
  float line_spacing = 1;
  auto operator<=>(const TextRequest&) const = default;
};

// The request for a label drawn at pixels_per_unit (its sizes are in canvas
// units) into a box of box_px pixels.
TextRequest text_request(const Text& text, float pixels_per_unit, Vec2 box_px);

// How a label's lines fit its box.
struct TextFit {
  int lines = 0;  // after wrapping
  int shown = 0;  // those drawn: all but the ones vertical truncation drops
  int pixel_size = 0;  // after best fit
  int line_height = 0;  // pixels
  bool cut() const { return shown < lines; }
};

// One line naming the text, what of it shows and the box it is cut by.
std::string cut_text_report(const TextRequest& request, const TextFit& fit);

struct TextBitmap {
  PixelImage image;  // white, coverage in alpha
  // The bitmap's lower-left corner from the box's lower-left corner, in pixels.
  float left = 0, bottom = 0;
  TextFit fit;
  std::vector<char32_t> missing;  // code points the font has no glyph for (not drawn)
};

class TextRasterizer {
 public:
  explicit TextRasterizer(std::optional<FontFile> file);
  ~TextRasterizer();
  TextRasterizer(const TextRasterizer&) = delete;
  TextRasterizer& operator=(const TextRasterizer&) = delete;

  // Missing glyphs are reported once per text through log_warning. Lines the
  // box cuts off are left out (TextFitCheck reports them, knowing the label).
  TextBitmap rasterize(const TextRequest& request);
  // The layout alone, without drawing or reporting.
  TextFit measure(const TextRequest& request);

 private:
  struct Layout {
    std::vector<std::string> lines;
    std::vector<int> widths;
    int line_skip = 0;
  };
  // The one open font, set to the size; every call may change the size.
  _TTF_Font* font(int pixel_size);
  int width_of(_TTF_Font* f, const std::string& s);
  Layout layout(const std::string& text, int pixel_size, const TextRequest& r);
  bool fits(const Layout& l, const TextRequest& r) const;
  // Wraps, shrinks to fit and truncates as the request asks; nullopt when nothing can be laid out.
  struct Arranged {
    Layout layout;  // the lines drawn
    TextFit fit;
    std::vector<char32_t> missing;
  };
  std::optional<Arranged> arrange(const TextRequest& r, bool report_missing);

  std::optional<FontFile> file_;
  _TTF_Font* font_ = nullptr;
  int size_ = 0;
  std::vector<std::string> reported_missing_;
};

}  // namespace platform
