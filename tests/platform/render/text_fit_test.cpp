// Texts cut short by their box: the layout says how many lines show, the
// drawer reports a cut once per text, and without a window every label on a
// canvas is laid out and reported as the drawer would.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/render/font_file.hpp"
#include "platform/render/text_fit_check.hpp"
#include "platform/render/text_raster.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace platform {
namespace {

const std::optional<FontFile>& font() {
  static const std::optional<FontFile> f = find_cjk_font();
  return f;
}

// Warnings logged while it lives.
class Warnings {
 public:
  Warnings()
      : previous_(set_log_sink([this](LogLevel level, std::string_view s) {
          if (level == LogLevel::warning) lines.emplace_back(s);
        })) {}
  ~Warnings() { set_log_sink(std::move(previous_)); }
  std::vector<std::string> lines;

 private:
  LogSink previous_;
};

class TextFitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!font()) GTEST_SKIP() << "no CJK font installed";
  }
  TextRequest request(std::string text, int px, float width, float height) {
    TextRequest r;
    r.text = std::move(text);
    r.pixel_size = px;
    r.box_width = width;
    r.box_height = height;
    r.alignment = TextAnchor::middle_center;
    return r;
  }
  // The height of one line at the size (taller than the size: this font's line is about 1.45 em).
  int line(int px) { return raster.measure(request("A", px, 1000, 1000)).line_height; }

  TextRasterizer raster{font()};
};

TEST_F(TextFitTest, LinesTheBoxCannotHoldAreCut) {
  struct Case {
    const char* what;
    std::string text;
    int px;
    float width;
    float lines_high;  // the box's height in lines of that size
    VerticalWrap vertical;
    int lines, shown;
  };
  const Case cases[] = {
      {"one line in a box as high as it", "CHANGE", 90, 1000, 1, VerticalWrap::truncate, 1, 1},
      {"one line in a box as high as its size, lower than its line", "CHANGE", 90, 1000, 0.7f, VerticalWrap::truncate,
       1, 0},
      {"three lines in a two-line box", "Memukul bola\npada posisi rendah\nakan", 50, 1000, 2, VerticalWrap::truncate, 3, 2},
      {"a wrapped third line in a two-line box", "one two three four five six", 50, 300, 2.5f, VerticalWrap::truncate, 3,
       2},
      {"three lines overflowing a two-line box", "a\nb\nc", 50, 1000, 2, VerticalWrap::overflow, 3, 3},
      {"CJK breaking between characters", "当您将手指从虚拟控制器上移开时", 64, 900, 1.5f, VerticalWrap::truncate, 2, 1},
  };
  for (const Case& c : cases) {
    TextRequest r = request(c.text, c.px, c.width, c.lines_high * static_cast<float>(line(c.px)));
    r.vertical = c.vertical;
    TextFit fit = raster.measure(r);
    EXPECT_EQ(fit.lines, c.lines) << c.what;
    EXPECT_EQ(fit.shown, c.shown) << c.what;
    EXPECT_EQ(fit.cut(), c.shown < c.lines) << c.what;
  }
}

TEST_F(TextFitTest, ShrinkToFitKeepsATextThatFitsAndShrinksOneThatDoesNot) {
  struct Case {
    const char* what;
    std::string text;
    float lines_high;  // at 50 px
    int min_px;
    bool keeps_size, cut;
  };
  const Case cases[] = {
      {"two lines in a two-line box", "a\nb", 2, 30, true, false},
      {"three lines in a two-line box", "a\nb\nc", 2, 30, false, false},
      {"six lines, with too high a floor", "a\nb\nc\nd\ne\nf", 2, 40, false, true},
  };
  for (const Case& c : cases) {
    TextRequest r = request(c.text, 50, 1000, c.lines_high * static_cast<float>(line(50)));
    r.shrink_to_fit = true;
    r.min_pixel_size = c.min_px;
    TextFit fit = raster.measure(r);
    EXPECT_EQ(fit.pixel_size == 50, c.keeps_size) << c.what << ": " << fit.pixel_size;
    EXPECT_GE(fit.pixel_size, c.min_px) << c.what;
    EXPECT_EQ(fit.cut(), c.cut) << c.what;
    // Shrunk no more than it must: a pixel larger would not fit.
    if (!c.keeps_size && !c.cut) {
      r.pixel_size = fit.pixel_size + 1;
      r.shrink_to_fit = false;
      EXPECT_TRUE(raster.measure(r).cut()) << c.what;
    }
  }
}

// Best fit and shrink to fit give the size a scan down one pixel at a time
// gives, and its layout, over texts that wrap, break anywhere, hold line
// breaks or overflow, in boxes that hold them whole, in part or not at all.
TEST_F(TextFitTest, FittingGivesTheSizeAScanDownFromTheTopFinds) {
  // Whether the text's lines fit its box at the size, width and height: a
  // shrink by at most one pixel keeps the size exactly when it fits.
  auto fits_at = [&](TextRequest r, int px) {
    r.best_fit = false;
    r.shrink_to_fit = true;
    r.pixel_size = px;
    r.min_pixel_size = px - 1;
    return raster.measure(r).pixel_size == px;
  };
  auto scan = [&](const TextRequest& r) {
    int least = std::max(r.min_pixel_size, 1);
    int size = r.best_fit ? std::max(r.max_pixel_size, 1) : r.pixel_size;
    if (!r.best_fit && size <= least) return size;
    for (; size > least; --size)
      if (fits_at(r, size)) return size;
    return least;
  };
  struct Text {
    std::string text;
    HorizontalWrap horizontal;
  };
  const Text texts[] = {
      {"3", HorizontalWrap::wrap},
      {"Start", HorizontalWrap::wrap},
      {"Tap the pad to jump, hold it longer to jump further", HorizontalWrap::wrap},
      {"Memukul bola\npada posisi rendah\nakan", HorizontalWrap::wrap},
      {"当您将手指从虚拟控制器上移开时", HorizontalWrap::wrap},
      {"화면을 눌러 점프하세요 길게 누르면 더 멀리", HorizontalWrap::wrap},
      {"Pneumonoultramicroscopicsilicovolcanoconiosis", HorizontalWrap::wrap},  // one word wider than the box
      {"Tap the pad to jump, hold it longer\nto jump further", HorizontalWrap::overflow},
  };
  struct Box {
    float width, height;
  };
  const Box boxes[] = {{1040, 260}, {520, 110}, {300, 400}, {90, 40}};
  struct Range {
    bool best_fit;
    int pixel_size, min_px, max_px;
  };
  const Range ranges[] = {
      {true, 54, 30, 200},  // the jump golf message
      {true, 40, 10, 40},
      {true, 40, 50, 20},  // a floor above the ceiling
      {false, 110, 36, 40},
      {false, 60, 10, 40},
      {false, 30, 36, 40},  // already under its floor
  };
  for (const Text& t : texts)
    for (const Box& b : boxes)
      for (const Range& range : ranges) {
        TextRequest r = request(t.text, range.pixel_size, b.width, b.height);
        r.horizontal = t.horizontal;
        r.best_fit = range.best_fit;
        r.shrink_to_fit = !range.best_fit;
        r.min_pixel_size = range.min_px;
        r.max_pixel_size = range.max_px;
        const std::string what = t.text + (range.best_fit ? " best fit " : " shrunk from ") +
                                 std::to_string(range.pixel_size) + " in [" + std::to_string(range.min_px) + ", " +
                                 std::to_string(range.max_px) + "], box " + std::to_string(b.width) + "x" +
                                 std::to_string(b.height);
        TextFit fit = raster.measure(r);
        ASSERT_EQ(fit.pixel_size, scan(r)) << what;
        TextRequest fixed = r;
        fixed.best_fit = fixed.shrink_to_fit = false;
        fixed.pixel_size = fit.pixel_size;
        TextFit at_size = raster.measure(fixed);
        EXPECT_EQ(fit.lines, at_size.lines) << what;
        EXPECT_EQ(fit.shown, at_size.shown) << what;
        EXPECT_EQ(fit.line_height, at_size.line_height) << what;
      }
}

TEST_F(TextFitTest, TheDrawerLeavesOutTheLinesItsBoxCuts) {
  TextBitmap cut = raster.rasterize(request("win", 130, 860, 180));
  EXPECT_TRUE(cut.fit.cut());
  EXPECT_TRUE(cut.image.rgba.empty());
  TextBitmap whole = raster.rasterize(request("win", 130, 860, 200));
  EXPECT_FALSE(whole.fit.cut());
  EXPECT_FALSE(whole.image.rgba.empty());
  EXPECT_EQ(cut_text_report(request("win", 130, 860, 180), cut.fit),
            "\"win\" is cut: 0 of its 1 line at 130 px (a line " + std::to_string(cut.fit.line_height) +
                " px high) fit its box of 860x180 px");
}

// Without a window: labels on a canvas of a bare engine.
class TextFitCheckTest : public TextFitTest {
 protected:
  TextFitCheckTest() : check(engine.add_module<TextFitCheck>()) {
    canvas = &engine.scene().create("Canvas");
    canvas->add_component<Canvas>();
  }
  Text& label(const std::string& name, std::string text, Vec2 size, int font_size, Object* parent = nullptr) {
    Object& o = engine.scene().create(name, parent ? parent : canvas);
    o.add_component<RectTransform>().set_size_delta(size);
    Text& t = o.add_component<Text>();
    t.text = std::move(text);
    t.font_size = font_size;
    return t;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(1.0 / 60);
  }

  Engine engine;
  TextFitCheck& check;
  Object* canvas = nullptr;
};

TEST_F(TextFitCheckTest, ReportsEachCutLabelOnceForEachTextItShows) {
  Warnings warnings;
  Text& banner = label("banner", "CHANGE", {1000, 120}, 90);
  label("fits", "CHANGE", {1000, 140}, 90);
  frames(3);
  std::vector<std::string> reports = check.take_reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].rfind("Canvas/banner in : \"CHANGE\" is cut", 0), 0u) << reports[0];
  EXPECT_EQ(warnings.lines.size(), 1u);
  EXPECT_TRUE(check.take_reports().empty());  // taken

  banner.text = "GANTI";
  frames(1);
  banner.text = "CHANGE";
  frames(1);
  reports = check.take_reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("\"GANTI\""), std::string::npos) << reports[0];

  // Grown to hold its line, it is cut no more.
  banner.text = "交代";
  banner.rect_transform()->set_size_delta({1000, 140});
  frames(1);
  EXPECT_TRUE(check.take_reports().empty());
}

TEST_F(TextFitCheckTest, LooksAtALabelOnceItIsShownAndAtItsSizeAtRest) {
  Text& hidden = label("hidden", "win", {860, 180}, 130);
  hidden.object().set_active(false);
  // Scaled down in a pop-in animation: drawn tiny, it is laid out at its size all the same.
  Text& popping = label("popping", "lose", {860, 200}, 130);
  popping.transform().set_local_scale({0.02f, 0.02f, 1});
  frames(2);
  EXPECT_TRUE(check.take_reports().empty());
  hidden.object().set_active(true);
  frames(1);
  std::vector<std::string> reports = check.take_reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("Canvas/hidden"), std::string::npos) << reports[0];
}

TEST_F(TextFitCheckTest, LaysLabelsOutAtTheCanvasScale) {
  // Half the reference height: every size halves, and rounding may cut what fits at full size.
  engine.screen() = {540, 960, 160};
  Text& fits = label("fits", "CHANGE", {1000, 140}, 90);
  frames(1);
  EXPECT_TRUE(check.take_reports().empty());
  fits.rect_transform()->set_size_delta({1000, 100});
  frames(1);
  std::vector<std::string> reports = check.take_reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("at 45 px"), std::string::npos) << reports[0];
  EXPECT_NE(reports[0].find("box of 500x50 px"), std::string::npos) << reports[0];
}

}  // namespace
}  // namespace platform
