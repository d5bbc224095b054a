// The scene "speed": the table canvas "Canvas1" with the eight hand slots and
// the two centre piles, the countdown and result labels, the result menu, the
// computer's hand, the tutorial's fingers and labels, the start panel and the
// pause menu.
//
// Layout (canvas units, origin at the centre): piles A and B at x -225 and
// +225 on the middle row; player 1's slots "1".."4" 225 below them at x -225,
// -75, 75, 225; player 2's side is the point mirror, turned by 180 degrees,
// so "5" stands above B and "8" above A. The computer's move table and the
// tutorial's finger paths assume exactly these places.

#include <string>

#include "games/speed/art.hpp"
#include "games/speed/card52.hpp"
#include "games/speed/card_game_button.hpp"
#include "games/speed/card_game_manu_back.hpp"
#include "games/speed/card_script_ab.hpp"
#include "games/speed/cardscript.hpp"
#include "games/speed/speed_cpu.hpp"
#include "games/speed/speed_game_start.hpp"
#include "games/speed/speed_tutorial_start.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/clip_catalogue.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/physics2d/collider_2d.hpp"
#include "platform/tween/ui_animation.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "shell/art.hpp"
#include "shell/common_captions.hpp"
#include "shell/localized.hpp"
#include "shell/system_menu_builder.hpp"
#include "shell/ui_kit.hpp"
#include "shell/variable.hpp"

namespace games::speed {

using namespace platform;

namespace {

// The hand spans the same width as the piles: three steps of 150 from -225 end at +225, so the
// outer slots stand straight below or above A and B.
constexpr float kPileX = 225;
constexpr float kRowY = 225;
constexpr float kSlotStep = 150;
constexpr Vec3 kTurned{0, 0, 180};

constexpr Color kGold{0.98f, 0.84f, 0.38f};
constexpr Color kPanel{0.05f, 0.09f, 0.14f, 0.86f};
constexpr Color kAction{0.93f, 0.55f, 0.16f};
constexpr Color kQuiet{0.30f, 0.40f, 0.55f};

constexpr shell::Localized kQuit{"Quit", "やめる", "Keluar", "退出", "그만두기"};
constexpr shell::Localized k1P{"1P vs CPU", "1P 対 CPU", "1P lawan CPU", "1P 对 CPU", "1P 대 CPU"};
constexpr shell::Localized k2P{"1P vs 2P", "1P 対 2P", "1P lawan 2P", "1P 对 2P", "1P 대 2P"};
constexpr shell::Localized kTitle{"Speed", "スピード", "Adu Cepat", "速度", "스피드"};

namespace common = shell::common_captions;
using shell::caption;

// Player 2's half negates both coordinates. Index 5 first works out x = -225 + 150 = -75 and then
// returns {75, 225}, the mirror of index 1 at {-75, -225}.
Vec2 slot_position(int index) {
  const float x = -kPileX + kSlotStep * static_cast<float>(index % kHandSize);
  return index < kHandSize ? Vec2{x, -kRowY} : Vec2{-x, kRowY};
}

// A card object: an invisible label that takes the finger (and that the
// computer reads), a trigger the size of the card and the picture "SVG Image".
Object& card_object(Object& canvas, const std::string& name, Vec2 at, bool turned, const SpriteRef& blank) {
  Object& o = shell::ui_element(canvas, name, at, kCardSize);
  // Turning the parent is enough: the picture is its child and turns with it.
  if (turned) o.transform().set_local_euler_angles(kTurned);
  Text& label = o.add_component<Text>();
  // Slots and piles start as 15, so label_value reads them as empty until a card is put there.
  label.text = std::to_string(kEmpty);
  label.color = Color::clear();
  auto& trigger = o.add_component<BoxCollider2D>();
  trigger.set_size(kCardSize);
  // A trigger reports an overlap without pushing the other body, which lets a dragged card slide
  // over a pile.
  trigger.set_trigger(true);
  Image& picture = shell::ui_image(o, "SVG Image", {0, 0}, kCardSize, Color::white(), blank);
  // Touches are meant for the label on the parent, so the picture covering it takes none.
  picture.raycast_target = false;
  return o;
}

// The caption child must be called "Text": panel_fade looks up "1/Text", "2/Text" and "Quit/Text",
// and under another name the captions would stay lit while their buttons fade.
Image& button_with_caption(Object& parent, const char* name, const std::string& text, Vec2 at, Vec2 size,
                           Color color) {
  Image& image = shell::ui_image(parent, name, at, size, color, shell::art::rounded_panel(Color::white(), 0.22f));
  shell::ui_label(image.object(), "Text", text, {0, 0}, size, {56});
  return image;
}

Text& result_label(Object& canvas, const char* name, float y, bool turned) {
  Text& label = shell::ui_label(canvas, name, "", {0, y}, {900, 220}, {150, kGold});
  if (turned) label.transform().set_local_euler_angles(kTurned);
  auto& anim = shell::add_slide(label.object(), UiPreset::scale, true);
  // The label exists from the start with no text, so merely being enabled must not play the
  // animation.
  anim.animate_on_enable = false;
  anim.move_out_enabled = false;  // the verdict stays readable beside the menu
  return label;
}

Object& result_menu(Object& canvas, card52& table) {
  Image& panel = shell::ui_image(canvas, "Menu", {0, 0}, {700, 300}, kPanel, shell::art::rounded_panel(Color::white(), 0.12f));
  Object& menu = panel.object();
  menu.transform().set_local_scale({0, 1, 1});
  menu.add_component<AudioSource>().clip = &clip_named("click");
  menu.add_component<cardGameManuBack>().wait = 0.3f;
  Image& restart = button_with_caption(menu, "Restart", caption(common::kPlayAgain), {-165, 0}, {300, 150}, kAction);
  restart.object().add_component<Button>().add_listener([&table, &menu] {
    if (auto* click = menu.get_component<AudioSource>()) click->play();
    menu.transform().set_local_scale({0, 1, 1});  // widens again when next shown
    table.Restart();
  });
  Image& home = button_with_caption(menu, "MainMenu", caption(common::kMenu), {165, 0}, {300, 150}, kQuiet);
  home.object().add_component<cardGameButton>().strg = "mainMenu";
  return menu;
}

Image& finger_picture(Object& canvas, const char* name, Vec2 tip, bool turned) {
  Image& f = shell::ui_image(canvas, name, tip, kFingerSize, Color::white(), finger());
  f.raycast_target = false;
  // The pivot goes to the middle of the top edge, then the position is set again so that this
  // edge, the fingertip, lands on tip. The tutorial's tilt turns about the same point, which keeps
  // the tip in place while the finger presses.
  f.rect_transform()->set_pivot({0.5f, 1});
  f.rect_transform()->set_anchored_position(tip);
  // Has to agree with the angle SpeedTutorialStart::press gives the second finger, or the finger
  // would swing round at its first press.
  if (turned) f.transform().set_local_euler_angles({0, 0, -180});
  f.object().set_active(false);
  return f;
}

Text& tutorial_label(Object& canvas, const char* name, float y, bool turned) {
  // Three lines of 46 px (a line is 67 px high); longer explanations shrink.
  Text& label = shell::ui_label(canvas, name, "", {0, y}, {1000, 240}, {46});
  label.horizontal_overflow = HorizontalWrap::wrap;
  shell::shrink_to_fit(label, 30);
  if (turned) label.transform().set_local_euler_angles(kTurned);
  label.object().set_active(false);
  return label;
}

void start_panel(Object& canvas, card52& table, SpeedTutorialStart*& tutorial) {
  Image& backdrop = shell::ui_image(canvas, "StartPanel", {0, 0}, {1080, 1920}, kPanel);
  Object& panel = backdrop.object();
  backdrop.rect_transform()->stretch_to_parent();
  panel.add_component<AudioSource>().clip = &clip_named("click");

  button_with_caption(panel, "1", caption(common::kStart), {0, 40}, {560, 160}, kAction)
      .object()
      .add_component<speedGameStart>()
      .scrpt = &table;
  tutorial = &button_with_caption(panel, "2", caption(common::kTutorial), {0, -170}, {560, 160}, kQuiet)
                  .object()
                  .add_component<SpeedTutorialStart>();
  button_with_caption(panel, "Quit", caption(kQuit), {0, -380}, {560, 160}, kQuiet)
      .object()
      .add_component<cardGameButton>()
      .strg = "mainMenu";

  Image& title = shell::ui_image(panel, "Speed", {0, 440}, {760, 260}, Color{0.10f, 0.30f, 0.20f},
                                 shell::art::rounded_panel(Color::white(), 0.18f));
  title.raycast_target = false;
  shell::ui_image(title.object(), "Image", {-250, 0}, kCardSize, Color::white(), card_face(1)).raycast_target = false;
  // The longer names shrink to the box beside the card.
  shell::shrink_to_fit(shell::ui_label(title.object(), "Text", caption(kTitle), {60, 0}, {520, 220}, {150, kGold}), 80);
  shell::ui_label(title.object(), "Text-damy", "", {60, -100}, {520, 60}, {36});

  shell::ui_label(panel, "Text", caption(shell::variable::VSCOM ? k1P : k2P), {0, -600}, {900, 120}, {64, kGold});
}

void build_speed(Scene& scene) {
  Object& canvas = scene.create("Canvas1");
  canvas.set_tag("canvas");
  auto& canvas_rect = canvas.add_component<RectTransform>();
  canvas.add_component<Canvas>();
  canvas.add_component<AudioSource>();
  card52& table = canvas.add_component<card52>();
  table.cardSprite = card_sprites();
  table.audclip = {&clip_named("beep_mid"), &clip_named("card_snap")};

  Image& felt = shell::ui_image(canvas, "Felt", {0, 0}, {1080, 1920}, Color::white(), table_felt());
  felt.rect_transform()->stretch_to_parent();
  felt.raycast_target = false;

  for (int i = 0; i < 2 * kHandSize; ++i) {
    Object& slot = card_object(canvas, std::to_string(i + 1), slot_position(i), i >= kHandSize, table.cardSprite[0]);
    slot.find_child("SVG Image")->add_component<Canvas>();
    slot.add_component<cardscript>().CanvasRect = &canvas_rect;
    table.tranp[i] = &slot;
  }
  for (int p = 0; p < 2; ++p) {
    Object& pile = card_object(canvas, p == 0 ? "A" : "B", {p == 0 ? -kPileX : kPileX, 0}, p == 1, table.cardSprite[0]);
    pile.add_component<cardScriptAB>();
    table.tranp[kPileA + p] = &pile;
  }

  // The font's line at 170 px is 247 px high.
  table.t1 = &shell::ui_label(canvas, "Countdown", "", {0, 0}, {300, 260}, {170, kGold});
  table.wintext = {&result_label(canvas, "Result1", -560, false), &result_label(canvas, "Result2", 560, true)};

  auto& cpu = canvas.create_child("CPU").add_component<speed_CPU>();
  cpu.handCard = {table.tranp[4], table.tranp[5], table.tranp[6], table.tranp[7]};
  cpu.placeCard = {table.tranp[kPileA], table.tranp[kPileB]};

  table.menu = &result_menu(canvas, table);

  // The fingers start under slot "4" and over slot "8", their tips where the paths begin.
  std::array<Image*, 2> fingers = {&finger_picture(canvas, "Finger1", {kPileX, -540}, false),
                                   &finger_picture(canvas, "Finger2", {-kPileX, 540}, true)};
  std::array<Text*, 2> tutorial_texts = {&tutorial_label(canvas, "TutorialText1", -830, false),
                                         &tutorial_label(canvas, "TutorialText2", 830, true)};

  SpeedTutorialStart* tutorial = nullptr;
  start_panel(canvas, table, tutorial);
  tutorial->finger = fingers;
  tutorial->TutorialText = tutorial_texts;

  shell::add_pause_menu(scene, canvas, {470, 0});
}

}  // namespace

// The name is also the one tutorial1 passes to load_scene to begin afresh.
REGISTER_SCENE("speed", build_speed);

}  // namespace games::speed
