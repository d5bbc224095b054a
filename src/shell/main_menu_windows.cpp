// The main menu's windows and its start screen.

#include <string>

#include "platform/core/object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "shell/art.hpp"
#include "shell/close_window.hpp"
#include "shell/common_captions.hpp"
#include "shell/langini.hpp"
#include "shell/langu.hpp"
#include "shell/language_table.hpp"
#include "shell/localized.hpp"
#include "shell/main_menu_parts.hpp"
#include "shell/on_enable_lang.hpp"
#include "shell/pause_button.hpp"
#include "shell/star_done.hpp"
#include "shell/star_toch.hpp"
#include "shell/sytem_menu.hpp"
#include "shell/ui_kit.hpp"

namespace shell {

using namespace platform;

namespace {

constexpr Color kWindow{0.96f, 0.96f, 0.98f, 1};
// Both the text colour on the light windows and the fill of the language buttons.
constexpr Color kInk{0.13f, 0.15f, 0.22f, 1};
constexpr Color kAction{0.2f, 0.55f, 0.95f, 1};

// Returns the panel still active; each builder hides it after filling it. The slide added here
// must stay, since build_settings uses the window's UiAnimation without a null check.
Image& window_panel(Object& root, const char* name, Vec2 size) {
  Image& panel = ui_image(root, name, {0, 60}, size, kWindow, art::rounded_panel(Color::white(), 0.06f));
  add_slide(panel.object(), UiPreset::scale, false);
  return panel;
}

// closeWindow hides its parent, so the control has to be a direct child of the window.
void close_control(Object& window, Vec2 position) {
  Image& close = ui_image(window, "Close", position, {96, 96}, Color::white(), art::close_icon());
  close.object().add_component<closeWindow>();
}

// The label is a child of the button and has its full size. The image is returned so that the
// caller can attach the component that handles the press.
Image& action_button(Object& parent, const char* name, MenuCaptions& captions, const Localized& texts, Vec2 position,
                     Vec2 size) {
  Image& image = ui_image(parent, name, position, size, kAction, art::rounded_panel(Color::white(), 0.2f));
  menu_caption(captions, image.object(), "Text", texts, {0, 0}, size, {48});
  return image;
}

// The windows' own captions. The language window's English title names the
// window in Japanese too: it opens on the first run, before a language is chosen.
constexpr Localized kLanguageTitle{"Language / 言語", "言語", "Pilih bahasa", "语言", "언어"};
constexpr Localized kSettings{"Settings", "設定", "Pengaturan", "设置", "설정"};
constexpr Localized kCancel{"Cancel", "キャンセル", "Batal", "取消", "취소"};
constexpr Localized kQuitApp{"Quit App", "アプリを終了", "Keluar aplikasi", "退出应用", "앱 종료"};

// What each language button shows.
constexpr const char* kButtonCaptions[7] = {"English", "日本語", "Bahasa", "中文", "Türkçe", "한국어", "…"};

}  // namespace

Text& menu_caption(MenuCaptions& captions, Object& parent, std::string name, const Localized& texts, Vec2 position,
                   Vec2 size, LabelStyle style) {
  // Built before the menu's start-up step reads the language: the stored one is the one in use.
  Text& label = ui_label(parent, std::move(name), caption(texts, stored_language()), position, size, style);
  // Keeps the address of the table, not a copy, so `texts` must outlive the menu, as the constexpr
  // tables do. A temporary would leave a dangling pointer for the next relabelling.
  captions.push_back({&label, &texts});
  return label;
}

StartScreen build_start_screen(Object& root) {
  Image& black = ui_image(root, "startBlack", {0, 0}, {1080, 1920}, Color::black());
  // Overrides the fixed 1080 by 1920 size, so the black covers its whole parent on other screen
  // shapes too.
  black.rect_transform()->stretch_to_parent();
  auto& slide = add_slide(black.object(), UiPreset::top, false);
  // The splash has to be in place from the start; only its way out is animated, over 0.8 seconds.
  slide.animate_on_enable = false;
  slide.move_out_motion.duration = 0.8f;
  ui_label(black.object(), "Velkarin", "Velkarin", {0, 160}, {900, 180}, {110});
  // The labels are children of the black image, so they leave with it when it slides away.
  Text& progress = ui_label(black.object(), "connect", "□□□□□□", {0, -160}, {700, 90}, {56});
  Text& message = ui_label(black.object(), "connect1", "", {0, -260}, {700, 80}, {44, Color{0.7f, 0.75f, 0.85f, 1}});
  return {&black.object(), &progress, &message};
}

Object& build_language_window(Object& root, MenuCaptions& captions) {
  Image& window = window_panel(root, "LangWindow", {720, 640});
  Object& w = window.object();
  menu_caption(captions, w, "Title", kLanguageTitle, {0, 250}, {640, 80}, {52, kInk});
  // Not added to `captions`: it names the chosen language, and a press on a language button
  // rewrites it through Langini's txt.
  Text& name = ui_label(w, "LangName", "English", {0, 170}, {660, 80}, {34, kAction});
  name.best_fit = true;
  name.min_size = 20;
  name.max_size = 40;

  // Marker and buttons share this parent because Langini puts the marker at the pressed button's
  // local x; under different parents the two would not line up.
  Object& buttons = ui_element(w, "LangButtons", {0, 30}, {720, 400});
  // At 124 against the buttons' 108, the marker stands out by 8 units on each side of the chosen
  // one.
  Image& marker = ui_image(buttons, "Marker", {-185, 0}, {124, 124}, Color{1, 0.78f, 0.15f, 1},
                           art::rounded_panel(Color::white(), 0.2f));
  // The marker lies on the same spot as a button and must not take the taps meant for it.
  marker.raycast_target = false;
  w.add_component<OnEnableLang>().A = &marker.object();
  for (int code = 0; code <= 6; ++code) {
    // Codes 0 to 6 always have a position, so the value can be used unchecked. A loop running
    // further would read an empty optional and pass the end of kButtonCaptions.
    Vec2 at = *marker_position(code);
    // The object name is functional: Langini looks up its language by it when pressed.
    std::string id = std::to_string(code);
    Image& b = ui_image(buttons, id, at, {108, 108}, kInk, art::rounded_panel(Color::white(), 0.18f));
    auto& lang = b.object().add_component<Langini>();
    lang.A = &marker.object();
    lang.txt = &name;
    // Left out of `captions` on purpose: each button keeps its own text whatever language is in
    // use.
    Text& caption = ui_label(b.object(), "Text", kButtonCaptions[code], {0, 0}, {104, 104}, {26});
    caption.best_fit = true;
    caption.min_size = 14;
    caption.max_size = 30;
  }
  close_control(w, {320, 280});
  // Starts hidden; button1's start-up step slides the window in on a first run.
  w.set_active(false);
  return w;
}

Object& build_review_prompt(Object& root, MenuCaptions& captions) {
  // The name matters, as Langu chooses the review texts by it.
  Image& window = window_panel(root, "rebyu", {900, 820});
  Object& w = window.object();
  auto& langu = w.add_component<Langu>();
  // Title and body stay out of `captions` because Langu fills them in when the window is enabled;
  // the English here is only the initial text.
  langu.Txt = &ui_label(w, "Title", "Game rating", {0, 320}, {800, 90}, {56, kInk});
  langu.Txt1 = &ui_label(w, "Body", "How many stars are there ? ", {0, 220}, {800, 80}, {40, kInk});
  for (int n = 1; n <= 5; ++n) {
    // The stars are centred on the window: n = 1 gives x = -320, n = 3 gives 0 and n = 5 gives
    // 320. Steps of 160 with a width of 140 leave gaps of 20.
    Image& star = ui_image(w, std::to_string(n), {-320.0f + (n - 1) * 160.0f, 60}, {140, 140}, starToch::kUnlit,
                           art::star_icon());
    star.object().add_component<starToch>();
  }
  ui_label(w, "Text3", "", {0, -100}, {800, 80}, {40, kInk});
  Image& done = action_button(w, "Done", captions, common_captions::kOk, {0, -260}, {360, 130});
  done.object().add_component<starDone>();
  close_control(w, {410, 370});
  w.set_active(false);
  return w;
}

Object& build_settings(Object& root, Object& menu, Vec2 position, MenuCaptions& captions) {
  Image& button = ui_image(root, "Setting", position, {120, 120}, Color::white(), art::gear_icon());
  add_slide(button.object(), UiPreset::top, true);
  // The button is wired in two steps: the menu to hide now, and the window at the end, once it has
  // been built.
  auto& pause = button.object().add_component<PauseButton>();
  pause.menu = &menu;

  Image& window = window_panel(root, "SettingWindow", {700, 520});
  Object& w = window.object();
  window.object().get_component<UiAnimation>()->animate_on_enable = false;
  menu_caption(captions, w, "Title", kSettings, {0, 180}, {600, 90}, {56, kInk});
  // Cancel and Quit App get the same component, and no field set here tells it which of the two it
  // is on.
  action_button(w, "Cancel", captions, kCancel, {0, 30}, {520, 130}).object().add_component<SytemMenu>();
  action_button(w, "Quit App", captions, kQuitApp, {0, -140}, {520, 130}).object().add_component<SytemMenu>();
  w.set_active(false);
  pause.menuWindow = &w;
  // Only the button is returned; the window is reached through its PauseButton.
  return button.object();
}

}  // namespace shell
