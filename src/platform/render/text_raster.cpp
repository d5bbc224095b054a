/*
 * Turns a text request into wrapped lines, a fit summary and, if wanted, a bitmap. Both measure
 * and rasterize go through arrange, which drops characters the font lacks, searches for a size,
 * wraps through layout and cuts lines that do not fit the height; rasterize then composes the
 * lines into one image. One open font serves them and its size is changed in place, so code that
 * measures or draws must ask font() for its size first. If SDL_ttf or the font file fails to open,
 * file_ is emptied and later requests give empty results.
 */
#include "platform/render/text_raster.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "platform/core/log.hpp"
#include "platform/render/largest_fitting_size.hpp"
#include "platform/ui/utf8.hpp"

namespace platform {
namespace {

constexpr int kMaxPixelSize = 512;

// UTF-8: the lead byte holds the top bits and each later byte six more. U+00E9 takes the second
// branch and gives C3 A9.
std::string encode(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// Japanese and Chinese, written without spaces, may break between any two
// characters; Korean breaks at its spaces like Latin text.
bool breaks_anywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Words with their trailing spaces; each CJK character a word of its own.
std::vector<std::u32string> words_of(const std::u32string& paragraph) {
  std::vector<std::u32string> words;
  std::u32string word;
  for (char32_t c : paragraph) {
    bool space = c == U' ';
    // A word ends where a non-space follows a space or where either neighbour breaks anywhere, so
    // "ab cd" gives "ab " and "cd".
    if (!word.empty() && !space && (word.back() == U' ' || breaks_anywhere(c) || breaks_anywhere(word.back()))) {
      words.push_back(word);
      word.clear();
    }
    word += c;
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

std::string encode(const std::u32string& s) {
  std::string out;
  for (char32_t c : s) out += encode(c);
  return out;
}

std::u32string trim_right(std::u32string s) {
  while (!s.empty() && s.back() == U' ') s.pop_back();
  return s;
}

}  // namespace

TextRequest text_request(const Text& text, float pixels_per_unit, Vec2 box_px) {
  auto px = [pixels_per_unit](int units) { return static_cast<int>(std::lround(static_cast<float>(units) * pixels_per_unit)); };
  TextRequest r;
  r.text = text.text;
  r.pixel_size = px(text.font_size);
  r.box_width = box_px.x;
  r.box_height = box_px.y;
  r.alignment = text.alignment;
  r.horizontal = text.horizontal_overflow;
  r.vertical = text.vertical_overflow;
  r.best_fit = text.best_fit;
  r.shrink_to_fit = text.shrink_to_fit;
  r.min_pixel_size = px(text.min_size);
  r.max_pixel_size = px(text.max_size);
  r.line_spacing = text.line_spacing;
  return r;
}

std::string cut_text_report(const TextRequest& r, const TextFit& fit) {
  std::ostringstream out;
  out << "\"" << r.text << "\" is cut: " << fit.shown << " of its " << fit.lines << (fit.lines == 1 ? " line" : " lines")
      << " at " << fit.pixel_size << " px (a line " << fit.line_height << " px high) fit its box of "
      << std::lround(r.box_width) << "x" << std::lround(r.box_height) << " px";
  return out.str();
}

TextRasterizer::TextRasterizer(std::optional<FontFile> file) : file_(std::move(file)) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    log_error("text: SDL_ttf does not start: ", TTF_GetError());
    file_.reset();
  }
}

TextRasterizer::~TextRasterizer() {
  if (font_) TTF_CloseFont(font_);
}

TTF_Font* TextRasterizer::font(int pixel_size) {
  pixel_size = std::clamp(pixel_size, 1, kMaxPixelSize);
  if (!font_ && file_) {
    // Opening the font costs milliseconds; changing its size does not.
    font_ = TTF_OpenFontIndex(file_->path.c_str(), pixel_size, file_->face_index);
    if (!font_) {
      log_error("text: cannot open ", file_->path, ": ", TTF_GetError());
      // With file_ empty, the open is not tried again, nor the error logged again.
      file_.reset();
    }
    size_ = pixel_size;
  }
  if (font_ && size_ != pixel_size && TTF_SetFontSize(font_, pixel_size) == 0) size_ = pixel_size;
  return font_;
}

int TextRasterizer::width_of(TTF_Font* f, const std::string& s) {
  int w = 0, h = 0;
  if (!s.empty()) TTF_SizeUTF8(f, s.c_str(), &w, &h);
  return w;
}

TextRasterizer::Layout TextRasterizer::layout(const std::string& text, int pixel_size, const TextRequest& r) {
  TTF_Font* f = font(pixel_size);
  Layout out;
  out.line_skip = static_cast<int>(std::lround(TTF_FontLineSkip(f) * r.line_spacing));
  std::u32string all = utf8_decode(text);
  size_t start = 0;
  // The <= lets the loop run once for an empty text and once more after a final newline, so "a"
  // and a newline give two lines, the second empty.
  while (start <= all.size()) {
    size_t end = all.find(U'\n', start);
    if (end == std::u32string::npos) end = all.size();
    std::u32string paragraph = all.substr(start, end - start);
    start = end + 1;
    if (r.horizontal == HorizontalWrap::overflow) {
      out.lines.push_back(encode(paragraph));
      continue;
    }
    std::u32string line;
    for (const std::u32string& word : words_of(paragraph)) {
      std::u32string candidate = line + word;
      // The first word of a line is taken even if it is wider than the box, so a long word stays
      // whole; its width can then make fits() fail. Trailing spaces are left out of the width, so
      // they cannot push a word to the next line.
      if (line.empty() || width_of(f, encode(trim_right(candidate))) <= r.box_width) {
        line = candidate;
        continue;
      }
      out.lines.push_back(encode(trim_right(line)));
      line = word;
    }
    // An empty paragraph has no words and adds an empty line here, so blank lines keep their
    // height.
    out.lines.push_back(encode(trim_right(line)));
  }
  for (const std::string& l : out.lines) out.widths.push_back(width_of(f, l));
  return out;
}

namespace {

bool is_zero_width(char32_t c) { return (c >= 0x200B && c <= 0x200D) || c == 0x2060 || c == 0xFEFF; }

}  // namespace

bool TextRasterizer::fits(const Layout& l, const TextRequest& r) const {
  // Half a pixel of slack: three lines of 20 px fit a box 59.5 px high but not one of 59.4.
  if (static_cast<float>(l.lines.size() * l.line_skip) > r.box_height + 0.5f) return false;
  return std::all_of(l.widths.begin(), l.widths.end(), [&](int w) { return w <= r.box_width + 0.5f; });
}

std::optional<TextRasterizer::Arranged> TextRasterizer::arrange(const TextRequest& r, bool report_missing) {
  if (!file_ || r.text.empty() || !font(r.pixel_size)) return std::nullopt;
  Arranged out;
  // Characters the font lacks are left out and reported, not drawn as boxes;
  // zero-width ones draw nothing anyway and are left out silently.
  std::u32string kept;
  for (char32_t c : utf8_decode(r.text)) {
    if (is_zero_width(c)) continue;
    if (c == U'\n' || TTF_GlyphIsProvided32(font(r.pixel_size), c))
      kept += c;
    else if (std::find(out.missing.begin(), out.missing.end(), c) == out.missing.end())
      out.missing.push_back(c);
  }
  // measure passes false and records nothing here, so a later rasterize of the same text still
  // warns.
  if (report_missing && !out.missing.empty() &&
      std::find(reported_missing_.begin(), reported_missing_.end(), r.text) == reported_missing_.end()) {
    reported_missing_.push_back(r.text);
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(out.missing.front()));
    log_warning("text: the font has no glyph for ", code, " (", out.missing.size(), " missing) in \"", r.text,
                "\"");
  }
  std::string text = encode(kept);

  // Best fit searches its whole range; shrink to fit only below the text's own
  // size, and never grows a text already at or under the floor.
  int least = std::max(r.min_pixel_size, 1), size = r.pixel_size;
  std::optional<Layout> l;  // the last layout seen to fit: the search's answer, if any fits
  if (r.best_fit || r.shrink_to_fit) {
    // With a floor of 10, shrinking a 14 px text searches 10 to 14, while an 8 px text gets 8 to 8
    // and keeps its size. Best fit ignores the text's own size; hi is raised to lo if the maximum
    // lies below the floor.
    int lo = r.best_fit ? least : std::min(least, size), hi = r.best_fit ? std::max(r.max_pixel_size, lo) : size;
    size = largest_fitting_size(lo, hi, [&](int s) {
      Layout candidate = layout(text, s, r);
      if (!fits(candidate, r)) return false;
      l = std::move(candidate);
      return true;
    });
  }
  // No layout is held yet when no search was asked for or no size fitted; the text is then laid
  // out at size and may be cut below.
  if (!l) l = layout(text, size, r);
  out.fit.lines = static_cast<int>(l->lines.size());
  out.fit.pixel_size = size;
  out.fit.line_height = l->line_skip;
  if (r.vertical == VerticalWrap::truncate)
    while (!l->lines.empty() && static_cast<float>(l->lines.size() * l->line_skip) > r.box_height + 0.5f) {
      l->lines.pop_back();
      l->widths.pop_back();
    }
  out.fit.shown = static_cast<int>(l->lines.size());
  out.layout = std::move(*l);
  return out;
}

TextFit TextRasterizer::measure(const TextRequest& r) {
  std::optional<Arranged> a = arrange(r, false);
  return a ? a->fit : TextFit{};
}

TextBitmap TextRasterizer::rasterize(const TextRequest& r) {
  TextBitmap out;
  std::optional<Arranged> arranged = arrange(r, true);
  if (!arranged) return out;
  out.fit = arranged->fit;
  out.missing = std::move(arranged->missing);
  const Layout& l = arranged->layout;
  int size = out.fit.pixel_size;
  if (l.lines.empty()) return out;

  // Takes the alignment's number as row times 3 plus column: 5 gives row 1, column 2, the middle
  // row set to the right.
  int column = static_cast<int>(r.alignment) % 3, row = static_cast<int>(r.alignment) / 3;
  float block = static_cast<float>(l.lines.size() * l.line_skip);
  // Heights count up from the box's lower edge. For a box of 100 and a block of 60, top is 100, 80
  // or 60, so the block's bottom lies at 40, 20 or 0.
  float top = row == 0 ? r.box_height : row == 1 ? (r.box_height + block) / 2 : block;
  std::vector<float> xs;
  for (int w : l.widths) xs.push_back(column == 0 ? 0 : column == 1 ? (r.box_width - w) / 2 : r.box_width - w);
  float left = *std::min_element(xs.begin(), xs.end());
  float right = left;
  for (size_t i = 0; i < xs.size(); ++i) right = std::max(right, xs[i] + l.widths[i]);
  out.left = std::floor(left);
  out.bottom = std::floor(top - block);
  out.image.width = std::max(1, static_cast<int>(std::ceil(right - out.left)));
  out.image.height = std::max(1, static_cast<int>(block));
  // White even where alpha is 0, so filtering at a glyph's edge mixes in no dark colour.
  out.image.rgba.assign(static_cast<size_t>(out.image.width) * out.image.height * 4, 255);
  for (size_t i = 3; i < out.image.rgba.size(); i += 4) out.image.rgba[i] = 0;

  // The size search may have left the font at another size, so it is set again before drawing.
  TTF_Font* f = font(size);
  for (size_t i = 0; i < l.lines.size(); ++i) {
    if (l.lines[i].empty()) continue;
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(f, l.lines[i].c_str(), SDL_Color{255, 255, 255, 255});
    if (!drawn) continue;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) continue;
    int x0 = static_cast<int>(std::lround(xs[i] - out.left)), y0 = static_cast<int>(i) * l.line_skip;
    for (int y = 0; y < rgba->h; ++y) {
      int ty = y0 + y;
      if (ty < 0 || ty >= out.image.height) continue;
      auto* src = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
      for (int x = 0; x < rgba->w; ++x) {
        int tx = x0 + x;
        if (tx < 0 || tx >= out.image.width) continue;
        uint8_t& a = out.image.rgba[(static_cast<size_t>(ty) * out.image.width + tx) * 4 + 3];
        // A line's surface can be taller than line_skip and overlap the line before; the larger
        // alpha wins, so its empty pixels do not erase what is there.
        a = std::max(a, src[x * 4 + 3]);
      }
    }
    SDL_FreeSurface(rgba);
  }
  return out;
}

}  // namespace platform
