// Canvases over the 3D scene: images, a half turned for the far player, vector
// shapes and labels in every language.
#include <cmath>

#include "gl_fixture.hpp"
#include "platform/core/log.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace platform::testing {
namespace {

class CanvasRender : public GlFixture {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    if (IsSkipped()) return;
    canvas_ = &scene().create("Canvas");
    canvas_->add_component<Canvas>().reference_height = static_cast<float>(height());
  }
  // An element at pos (canvas units from the centre) of the given size.
  template <class G>
  G& element(const char* name, Vec2 pos, Vec2 size, Object* parent = nullptr) {
    Object& o = scene().create(name, parent ? parent : canvas_);
    auto& rect = o.add_component<RectTransform>();
    rect.set_size(size);
    rect.set_anchored_position(pos);
    return o.add_component<G>();
  }
  // Pixels in a box (screen points) that are not the background.
  int ink(int x0, int y0, int x1, int y1, Rgb background) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += !near(pixel(x, y), background, 30);
    return n;
  }
  Object* canvas_ = nullptr;
};

TEST_F(CanvasRender, ImageDrawsOverTheSceneWithItsAlpha) {
  add_camera("cam", {0, 0, -5}, {0, 0, 1, 1});
  scene().create("box").add_component<MeshRenderer>(MeshShape::box, Color{1, 0, 0, 1});
  element<Image>("cover", {0, 0}, {60, 60}).color = {0, 1, 0, 1};
  element<Image>("veil", {0, 100}, {static_cast<float>(width()), 60}).color = {1, 1, 1, 0.5f};
  render();
  EXPECT_TRUE(greenish(pixel(width() / 2, height() / 2))) << pixel(width() / 2, height() / 2);
  // Half-transparent white over the blue background.
  EXPECT_TRUE(near(pixel(10, height() / 2 + 100), {128, 128, 255}, 8)) << pixel(10, height() / 2 + 100);
}

TEST_F(CanvasRender, LayersLookPaintedInOrderButEachPixelIsShadedAboutOnce) {
  // A camera and its mesh, all hidden by an opaque background filling the screen.
  add_camera("cam", {0, 0, -5}, {0, 0, 1, 1});
  scene().create("box").add_component<MeshRenderer>(MeshShape::box, Color{1, 0, 0, 1});
  float w = static_cast<float>(width()), h = static_cast<float>(height());
  element<Image>("background", {0, 0}, {w, h}).color = {0.2f, 0.2f, 0.2f, 1};
  // Invisible, over everything: never drawn.
  element<Image>("catcher", {0, 0}, {w, h}).color = {1, 1, 1, 0};
  element<Image>("red", {-40, 0}, {120, 120}).color = {1, 0, 0, 1};
  element<Image>("veil", {0, 0}, {w, 40}).color = {0, 1, 0, 0.5f};
  element<Image>("blue", {40, 0}, {120, 120}).color = {0, 0, 1, 1};
  Counts counts = render_counted();
  int cx = width() / 2, cy = height() / 2;
  EXPECT_TRUE(near(pixel(5, 5), {51, 51, 51})) << pixel(5, 5);
  EXPECT_TRUE(near(pixel(cx - 80, cy + 40), {255, 0, 0})) << pixel(cx - 80, cy + 40);
  EXPECT_TRUE(near(pixel(cx - 80, cy), {128, 128, 0})) << pixel(cx - 80, cy);   // the veil over red
  EXPECT_TRUE(near(pixel(cx + 10, cy), {0, 0, 255})) << pixel(cx + 10, cy);     // blue over the veil
  EXPECT_TRUE(near(pixel(5, cy), {26, 153, 26})) << pixel(5, cy);              // the veil over the background
  // The veil's band is shaded twice, every other pixel once.
  EXPECT_LT(counts.fragments_per_pixel, 1 + 40 / h + 0.01);
}

TEST_F(CanvasRender, HalfTurnedPanelDrawsUpsideDown) {
  // Two halves; the top one is turned 180 degrees with a marker at its local bottom.
  float w = static_cast<float>(width()), h = static_cast<float>(height());
  for (bool far : {false, true}) {
    Image& half = element<Image>(far ? "far" : "near", {0, far ? h / 4 : -h / 4}, {w, h / 2});
    half.color = {0, 0, 0, 1};
    if (far) half.transform().set_local_euler_angles({0, 0, 180});
    element<Image>("marker", {0, -h / 4 + 10}, {w, 20}, &half.object()).color = {1, 0, 0, 1};
  }
  render();
  EXPECT_TRUE(reddish(pixel(width() / 2, 5)));                // near half: its bottom edge
  EXPECT_TRUE(reddish(pixel(width() / 2, height() - 5)));     // far half: turned to the top
  EXPECT_TRUE(near(pixel(width() / 2, height() / 2 + 5), {0, 0, 0}));
}

TEST_F(CanvasRender, VectorSpriteShapesDrawInTheirColours) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "badge";
  sprite->shapes = {Shape::rectangle({0.5f, 0.5f}, {1, 1}, {0, 0, 1, 1}),
                    Shape::circle({0.5f, 0.5f}, 0.5f, {1, 0, 0, 1}),
                    Shape::star({0.5f, 0.5f}, 0.2f, 5, 0.5f, {0, 1, 0, 1})};
  Image& image = element<Image>("badge", {0, 0}, {200, 200});
  image.sprite = sprite;
  render();
  int cx = width() / 2, cy = height() / 2;
  EXPECT_TRUE(greenish(pixel(cx, cy))) << pixel(cx, cy);
  EXPECT_TRUE(reddish(pixel(cx + 35, cy))) << pixel(cx + 35, cy);
  EXPECT_TRUE(bluish(pixel(cx + 70, cy))) << pixel(cx + 70, cy);
  EXPECT_TRUE(bluish(pixel(cx + 95, cy + 95))) << pixel(cx + 95, cy + 95);
}

TEST_F(CanvasRender, RoundedCornersOfAWideButtonAreCircular) {
  auto sprite = std::make_shared<Sprite>();
  sprite->shapes = {Shape::rounded_rectangle({0.5f, 0.5f}, {1, 1}, 0.2f, {1, 1, 1, 1})};
  Image& button = element<Image>("button", {0, 0}, {200, 50});
  button.sprite = sprite;
  button.color = {1, 0, 0, 1};
  render();
  // Corners of radius 10 (a fifth of the height) at the screen points of the
  // button's lower-left corner.
  int x0 = width() / 2 - 100, y0 = height() / 2 - 25;
  for (auto [dx, dy, filled] : {std::tuple{1, 1, false}, {5, 5, true}, {12, 1, true}, {1, 12, true}, {2, 2, false}}) {
    for (auto [sx, sy] : {std::pair{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
      // The same point mirrored into each corner.
      int x = sx > 0 ? x0 + dx : x0 + 199 - dx, y = sy > 0 ? y0 + dy : y0 + 49 - dy;
      EXPECT_EQ(reddish(pixel(x, y)), filled) << dx << "," << dy << " from corner " << sx << "," << sy;
    }
  }
}

TEST_F(CanvasRender, LabelsInEveryLanguageDrawGlyphs) {
  const char* texts[] = {"Baseball", "野球 テニス", "Bisbol Tenis", "中文 网球", "한국어 야구",
                         "野球 テニス 中文 한국어"};
  float y = static_cast<float>(height()) / 2 - 30;
  for (const char* t : texts) {
    Text& label = element<Text>("label", {0, y}, {static_cast<float>(width()), 50});
    label.text = t;
    label.font_size = 30;
    label.color = {1, 1, 1, 1};
    label.alignment = TextAnchor::middle_center;
    // One line each, however narrow the window: a wrapped second line would be cut.
    label.horizontal_overflow = HorizontalWrap::overflow;
    y -= 60;
  }
  std::vector<std::string> warnings;
  LogSink old = set_log_sink([&](LogLevel level, std::string_view s) {
    if (level != LogLevel::info) warnings.emplace_back(s);
  });
  render();
  set_log_sink(old);
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  for (int i = 0; i < 6; ++i) {
    int top = height() - 30 - i * 60;
    EXPECT_GT(ink(0, top - 45, width(), top, {0, 0, 0}), 150) << texts[i];
  }
  // The same labels next frame cost no new rasterising.
  int64_t before = renderer_->labels_rasterized();
  render();
  EXPECT_EQ(renderer_->labels_rasterized(), before);
}

TEST_F(CanvasRender, MissingGlyphIsReportedAndNotDrawnAsABox) {
  Text& label = element<Text>("label", {0, 0}, {200, 60});
  label.text = "\xF0\x9F\x82\xA1";  // a playing-card symbol the CJK font does not have
  label.font_size = 40;
  label.color = {1, 1, 1, 1};
  std::vector<std::string> warnings;
  LogSink old = set_log_sink([&](LogLevel level, std::string_view s) {
    if (level == LogLevel::warning) warnings.emplace_back(s);
  });
  render();
  render();
  set_log_sink(old);
  ASSERT_EQ(warnings.size(), 1u);  // once, not every frame
  EXPECT_NE(warnings[0].find("U+1F0A1"), std::string::npos) << warnings[0];
  EXPECT_EQ(ink(0, 0, width(), height(), {0, 0, 0}), 0);
}

TEST_F(CanvasRender, ZeroWidthSpacesDrawNothingAndAreNoMissingGlyph) {
  Text& label = element<Text>("label", {0, 0}, {300, 60});
  label.text = "Speed \u200B\u200Bis";
  label.font_size = 40;
  label.color = {1, 1, 1, 1};
  std::vector<std::string> warnings;
  LogSink old = set_log_sink([&](LogLevel level, std::string_view s) {
    if (level == LogLevel::warning) warnings.emplace_back(s);
  });
  render();
  set_log_sink(old);
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  EXPECT_GT(ink(0, 0, width(), height(), {0, 0, 0}), 0);
}

TEST_F(CanvasRender, WrappedAndBestFitTextStaysInItsRectangle) {
  float w = 120, h = 80;
  Text& label = element<Text>("label", {0, 0}, {w, h});
  label.text = "A long sentence that has to wrap over several lines and shrink to fit";
  label.best_fit = true;
  label.min_size = 6;
  label.max_size = 60;
  label.color = {1, 1, 1, 1};
  label.alignment = TextAnchor::middle_center;
  render();
  int cx = width() / 2, cy = height() / 2;
  EXPECT_GT(ink(cx - 60, cy - 40, cx + 60, cy + 40, {0, 0, 0}), 200);
  EXPECT_EQ(ink(0, 0, width(), cy - 42, {0, 0, 0}), 0);           // nothing below
  EXPECT_EQ(ink(0, cy + 42, width(), height(), {0, 0, 0}), 0);    // nothing above
  EXPECT_EQ(ink(0, 0, cx - 62, height(), {0, 0, 0}), 0);          // nothing left
}

}  // namespace
}  // namespace platform::testing
