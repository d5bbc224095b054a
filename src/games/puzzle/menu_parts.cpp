/*
 * Builds menu parts from the shell's UI helpers and adds the animation and audio components they
 * need. Each function returns the part it made, so the caller can attach scripts or store it. The
 * parts only get their settings here; menu scripts later start the button slides, the backdrop's
 * fade and the countdown sounds.
 */
#include "games/puzzle/menu_parts.hpp"

#include "games/puzzle/art.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/clip_catalogue.hpp"
#include "platform/core/object.hpp"
#include "platform/tween/ui_animation.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/art.hpp"
#include "shell/ui_kit.hpp"

namespace games::puzzle {

using namespace platform;

Image& add_backdrop(Object& canvas) {
  Image& backdrop = shell::ui_image(canvas, "BackGround", {0, 0}, {1080, 1920}, Color{0.09f, 0.10f, 0.16f, 1});
  backdrop.raycast_target = false;
  auto& fade = backdrop.object().add_component<UiAnimation>();
  // It leaves by a 0.5 s fade in place of a move.
  fade.move_out_enabled = false;
  fade.fade_out_enabled = true;
  fade.fade_out_duration = 0.5f;
  fade.animate_on_enable = false;
  return backdrop;
}

Object& add_title(Object& canvas, const std::string& name, const std::string& caption) {
  Text& title = shell::ui_label(canvas, name, caption, {0, 620}, {1000, 200}, {110, palette::yellow});
  shell::add_slide(title.object(), UiPreset::top, false);
  return title.object();
}

Object& add_menu_button(Object& canvas, const std::string& name, const std::string& caption, Vec2 position) {
  Image& button = shell::ui_image(canvas, name, position, {560, 150}, Color{0.25f, 0.50f, 0.95f, 1},
                                  shell::art::rounded_panel(Color::white(), 0.1f));
  // pazulMenu and pazulMenu0 start the slide-in from on_enable, so the automatic one is off.
  shell::add_slide(button.object(), UiPreset::left, true).animate_on_enable = false;
  shell::ui_label(button.object(), "Text", caption, {0, 0}, {540, 140}, {60});
  return button.object();
}

Object& add_countdown_label(Object& canvas, int player, float gap, int font_size, Text*& label) {
  // The sign mirrors the layout: with a gap of 110 player 0's label sits at y -110 and player 1's
  // at 110, each 220 high.
  const float s = player == 0 ? 1.0f : -1.0f;
  label = &shell::ui_label(canvas, player == 0 ? "Count0" : "Count1", "", {0, -gap * s}, {900, 2.0f * gap},
                           {font_size, Color::white()});
  label->vertical_overflow = VerticalWrap::overflow;
  if (player == 1) label->transform().set_local_euler_angles({0, 0, 180});
  label->object().add_component<AudioSource>().clip = &clip_named(player == 0 ? "beep_mid" : "beep_high");
  label->object().set_active(false);
  return label->object();
}

}  // namespace games::puzzle
