/*
 * Stacks the start menu's objects on a canvas, namely a dark full-size image, a panel inside it,
 * then a title and three buttons that each carry their own tenis2Menu, and returns pointers to the
 * menu, panel and title for the scene to extend.
 */
#include "games/tennis/tenis2_menu_builder.hpp"

#include "games/tennis/tenis2_menu.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/image.hpp"
#include "shell/art.hpp"
#include "shell/common_captions.hpp"
#include "shell/localized.hpp"
#include "shell/ui_kit.hpp"

namespace games::tennis {

using namespace platform;

namespace {

namespace common = shell::common_captions;
using shell::caption;

}  // namespace

Tenis2MenuParts add_tenis2_menu(Object& canvas, const Tenis2MenuLook& look) {
  Image& menu = shell::ui_image(canvas, "Menu", {0, 0}, {1080, 1920}, {0.04f, 0.08f, 0.16f, 0.78f});
  // Slid out, it must not catch the taps meant for the game below.
  menu.raycast_target = false;
  // The menu itself stays put when enabled; the buttons' slides below leave this setting at its
  // default.
  shell::add_slide(menu.object(), UiPreset::bottom, false).animate_on_enable = false;
  Object& panel = shell::ui_element(menu.object(), "Panel", {0, 0}, {900, 1100});
  Text& title = shell::ui_label(panel, "Text", look.title, {0, 380}, {900, 200}, {84});
  const std::pair<const char*, const shell::Localized*> buttons[] = {
      {"button0", &common::kTutorial}, {"button1", &common::kStart}, {"button3", &common::kBack}};
  // Button centres fall at 130, -70 and -270: at 150 high and 200 apart, neighbours keep a gap of
  // 50.
  float y = 130;
  bool from_left = true;
  for (auto [name, texts] : buttons) {
    Image& b = shell::ui_image(panel, name, {0, y}, {680, 150}, look.button, shell::art::rounded_panel(Color::white(), 0.2f));
    shell::ui_label(b.object(), "Caption", caption(*texts), {0, 0}, {660, 140}, {56});
    shell::add_slide(b.object(), from_left ? UiPreset::left : UiPreset::right, false);
    b.object().add_component<tenis2Menu>();
    y -= 200;
    from_left = !from_left;
  }
  return {&menu.object(), &panel, &title};
}

}  // namespace games::tennis
