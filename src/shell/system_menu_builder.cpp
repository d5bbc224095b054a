/*
 * Builds a pause button with its hidden window, and single buttons that carry a scene name. The
 * pause button opens the window through the menuWindow pointer set here, while each window button
 * acts through its own SytemMenu. Captions become plain strings as the objects are built.
 */
#include "shell/common_captions.hpp"
#include "shell/system_menu_builder.hpp"

#include "platform/core/object.hpp"
#include "platform/ui/image.hpp"
#include "shell/art.hpp"
#include "shell/localized.hpp"
#include "shell/button.hpp"
#include "shell/pause_button.hpp"
#include "shell/sytem_menu.hpp"
#include "shell/ui_kit.hpp"

namespace shell {

using namespace platform;

namespace {

constexpr Color kWindow{0.12f, 0.14f, 0.22f, 0.96f};
constexpr Color kAction{0.2f, 0.55f, 0.95f, 1};

// Captions of the game scenes' pause window.
constexpr Localized kTitle{"Pause", "ポーズ", "Jeda", "暂停", "일시 정지"};
constexpr Localized kResume{"Resume", "ゲームに戻る", "Lanjutkan", "继续游戏", "게임으로 돌아가기"};

// The caption parameter hides the function caption() in here, so callers pass text already looked
// up.
void add_window_button(Object& window, const char* name, const std::string& caption, float y) {
  Image& image = ui_image(window, name, {0, y}, {520, 130}, kAction, art::rounded_panel(Color::white(), 0.2f));
  image.object().add_component<SytemMenu>();
  ui_label(image.object(), "Text", caption, {0, 0}, {500, 120}, {52});
}

}  // namespace

Object& add_pause_menu(Scene&, Object& canvas, Vec2 button_position) {
  Image& icon = ui_image(canvas, "PauseButton", button_position, {130, 130}, Color::white(), art::pause_icon());
  auto& pause = icon.object().add_component<PauseButton>();

  Image& window = ui_image(canvas, "SystemMenu", {0, 0}, {680, 560}, kWindow, art::rounded_panel(Color::white(), 0.08f));
  // No slide on enable: PauseButton activates the window and then starts the slide itself.
  add_slide(window.object(), UiPreset::scale, false).animate_on_enable = false;
  ui_label(window.object(), "Title", caption(kTitle), {0, 190}, {600, 110}, {64});
  // Centres 180 apart leave 50 between the two buttons, each 130 high.
  add_window_button(window.object(), "return Game", caption(kResume), 40);
  add_window_button(window.object(), "HOME", caption(common_captions::kHome), -140);
  window.object().set_active(false);

  // Only the window is linked; menu stays null, which PauseButton checks before using it.
  pause.menuWindow = &window.object();
  return icon.object();
}

Object& add_scene_button(Object& parent, std::string name, std::string caption, std::string scene_name,
                         Vec2 position, Vec2 size) {
  Image& image = ui_image(parent, std::move(name), position, size, Color{0.36f, 0.3f, 0.75f, 1},
                          art::rounded_panel(Color::white(), 0.15f));
  image.object().add_component<button>().GameName = std::move(scene_name);
  // The label takes the button's full size, so a caption has to fit within it at 44.
  ui_label(image.object(), "Text", std::move(caption), {0, 0}, size, {44});
  return image.object();
}

}  // namespace shell
