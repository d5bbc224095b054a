// The scene "Reflexes": two point-mirrored boards of 25 cells, the race
// controller, the match menu with its countdown, the tutorial's hands and
// captions, the result labels and the pause menu.

#include <string>

#include "games/puzzle/art.hpp"
#include "games/puzzle/ko_obj.hpp"
#include "games/puzzle/menu_captions.hpp"
#include "games/puzzle/menu_parts.hpp"
#include "games/puzzle/pazul_menu.hpp"
#include "games/reflexes/art.hpp"
#include "games/reflexes/game_con.hpp"
#include "games/reflexes/reflexes_button.hpp"
#include "games/reflexes/reflexes_con.hpp"
#include "games/reflexes/reflexes_final.hpp"
#include "games/reflexes/reflexstutorial.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/clip_catalogue.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "shell/common_captions.hpp"
#include "shell/localized.hpp"
#include "shell/system_menu_builder.hpp"
#include "shell/ui_kit.hpp"

namespace games::reflexes {

using namespace platform;

namespace {

// Five cells of 180 fill a side: the outermost cell centres lie at 360, and half a cell more
// reaches 450, half of 900. Changing this value alone would part the drawn grid from
// cell_position.
constexpr float kBoardSize = 900;
// Board 0 spans y -950 to -50 and board 1 spans 50 to 950, which leaves a band 100 high in the
// middle and 10 at the top and bottom of the 1920 canvas.
constexpr float kBoardY = -500;  // board 0; board 1 is its point mirror
// At scale 2 it covers 160, which leaves 10 on each side inside a 180 cell.
constexpr float kTargetSize = 80;  // shown at scale 2
constexpr float kFinalSize = 120;

// The target starts at the board's centre with alpha 0, so it is invisible although its object
// stays active. The face of kind 2 is just the starting picture; the loop below hands over one
// face for each kind, so the kind can change without a rebuild.
ReflexesButton& build_target(Object& board, int index) {
  Image& face = shell::ui_image(board, "Button" + std::to_string(index), {0, 0}, {kTargetSize, kTargetSize},
                                Color::white().with_alpha(0), target_face(2));
  face.raycast_target = false;
  face.transform().set_local_scale({2, 2, 1});
  auto& target = face.object().add_component<ReflexesButton>();
  target.sprite = &face;
  target.rect = face.object().get_component<RectTransform>();
  target.audioPlayer = &face.object().add_component<AudioSource>();
  target.AudClip = {&clip_named("beep_high"), &clip_named("beep_low")};
  for (int kind = 0; kind < kKindCount; ++kind) target.faces[kind] = target_face(kind);
  // As a child the arrow takes on the scale of 2: 56 shows as 112 inside the 160 face. It starts
  // inactive because only kinds 0 and 1 are arrows.
  Image& arrow = shell::ui_image(face.object(), "Allow", {0, 0}, {56, 56}, Color::white(), swipe_arrow());
  arrow.raycast_target = false;
  arrow.object().set_active(false);
  target.Allow = &arrow.object();
  return target;
}

// `player` is 1 or 2 here, whereas build_result takes 0 or 1. The button keeps a pointer to the
// controller, so the controller has to be created first and must outlive the button.
ReflexesFinal& build_final(Object& board, int player, GameCon& controller) {
  Image& face = shell::ui_image(board, "Final", {0, 0}, {kFinalSize, kFinalSize}, Color::white().with_alpha(0),
                                final_button());
  face.raycast_target = false;
  // Player 2 reads from the opposite edge; the count label is a child and turns along with the
  // button.
  if (player == 2) face.transform().set_local_euler_angles({0, 0, 180});
  auto& final = face.object().add_component<ReflexesFinal>();
  final.sprite = &face;
  final.rect = face.object().get_component<RectTransform>();
  final.pn = player;
  final.sc = &controller;
  final.audioPlayer = &face.object().add_component<AudioSource>();
  final.AudClip = &clip_named("click");
  Text& count = shell::ui_label(face.object(), "Text", "10", {0, 0}, {kFinalSize, kFinalSize}, {48});
  count.object().set_active(false);
  final.txt = &count;
  return final;
}

// Seen from the canvas centre the hands are mirror images: -500 - 315 = -815 for the near one and
// 500 + 315 = 815 for the far one.
Image& build_hand(Object& board, bool far) {
  Image& hand = shell::ui_image(board, "finger", {0, far ? 315.0f : -315.0f}, {150, 280}, Color::white(),
                                puzzle::pointing_hand());
  hand.raycast_target = false;
  // With the pivot on the fingertip, the half turn below swings the hand about the spot it
  // presses, not about the middle of the picture.
  hand.object().get_component<RectTransform>()->set_pivot(puzzle::kFingertip);
  if (far) hand.transform().set_local_euler_angles({0, 0, -180});
  hand.object().set_active(false);
  return hand;
}

// `player` is 0 or 1. The panel is centred on that player's own board, and turning it for player 1
// turns its label too.
Object& build_result(Object& canvas, int player) {
  Image& panel = shell::ui_image(canvas, player == 0 ? "Result0" : "Result1", {0, player == 0 ? kBoardY : -kBoardY},
                                 {760, 300}, Color{0.1f, 0.1f, 0.14f, 0.92f}, puzzle::colour_tile("panel", {0.12f, 0.12f, 0.18f}));
  if (player == 1) panel.transform().set_local_euler_angles({0, 0, 180});
  shell::add_slide(panel.object(), UiPreset::scale, true).animate_on_enable = false;
  shell::ui_label(panel.object(), "Text", "", {0, 0}, {740, 280}, {130, puzzle::palette::yellow});
  panel.object().set_active(false);
  return panel.object();
}

void build_reflexes(Scene& scene) {
  Object& canvas = scene.create("Canvas");
  canvas.add_component<Canvas>();
  auto& data = canvas.add_component<puzzle::ko_obj>();
  canvas.add_component<AudioSource>().clip = &clip_named("click");
  shell::ui_image(canvas, "Back", {0, 0}, {1080, 1920}, puzzle::palette::backdrop).raycast_target = false;

  // The controller and the tutorial come before the boards because the loop below stores pointers
  // to each board's parts in both of them.
  Object& controller_object = shell::ui_element(canvas, "GameController", {0, 0}, {10, 10});
  controller_object.set_tag("GameController");
  auto& controller = controller_object.add_component<GameCon>();

  auto& tutorial_object = shell::ui_element(canvas, "Tutorial", {0, 0}, {10, 10});
  auto& tutorial = tutorial_object.add_component<Reflexstutorial>();

  // Pass 0 builds board 0 and pass 1 board 1. In tutorial.Button pass 0 fills entries 3..5 and
  // pass 1 fills 0..2, so a pair such as 0 and 3 is the same button number on both boards.
  for (int index = 0; index < 2; ++index) {
    const bool far = index == 1;
    Object& board = shell::ui_element(canvas, far ? "Canvas1" : "Canvas0", {0, far ? -kBoardY : kBoardY},
                                      {kBoardSize, kBoardSize});
    board.set_tag("canvas");
    Image& grid = board.add_component<Image>();
    grid.sprite = cell_grid(kBoardSize, 180);
    grid.raycast_target = false;
    auto& con = board.add_component<ReflexesCon>();
    controller.Scrpt[index] = &con;
    // Five targets cover the largest wave, a group of five; the plan's 50 entries have to share
    // them.
    for (int b = 0; b < 5; ++b) con.Bottun[b] = &build_target(board, b);
    con.BottunFinal = &build_final(board, index + 1, controller);
    tutorial.FinalButton[index] = &con.BottunFinal->object();
    // The demonstration pairs board 1's buttons 0..2 with board 0's.
    for (int b = 0; b < 3; ++b) tutorial.Button[far ? b : b + 3] = &con.Bottun[b]->object();
    tutorial.finger[index] = &build_hand(board, far);
  }
  for (int player = 0; player < 2; ++player) {
    // The sign mirrors the caption: -500 + 260 gives y -240 for player 0 and 240 for player 1,
    // each on the player's own board near the middle of the canvas.
    const float s = player == 0 ? 1.0f : -1.0f;
    Text& caption = shell::ui_label(tutorial_object, player == 0 ? "Caption0" : "Caption1", "",
                                    {0, (kBoardY + 260) * s}, {1000, 200}, {52});
    shell::shrink_to_fit(caption, 36);
    if (player == 1) caption.transform().set_local_euler_angles({0, 0, 180});
    tutorial.txt[player] = &caption;
  }
  controller.resultTxt = {&build_result(canvas, 0), &build_result(canvas, 1)};

  // The countdown sits in the narrow band between the boards.
  data.obj = {&puzzle::add_countdown_label(canvas, 0, 26, 44, data.text[0]),
              &puzzle::add_countdown_label(canvas, 1, 26, 44, data.text[1])};
  data.ca = &shell::ui_image(canvas, "ca", {0, 0}, {1080, 1920}, Color::clear()).object();
  data.BackGround = &puzzle::add_backdrop(canvas);
  namespace captions = puzzle::menu_captions;
  namespace common = shell::common_captions;
  puzzle::add_title(canvas, "icon", shell::caption(captions::kReflexesTitle));
  // The order here ties caption, object name and height together: bt1 is the tutorial at y 160,
  // bt2 start at -30 and bt3 back at -220. The three get the same component and no other setting
  // here, so reordering the list changes which name a caption goes with.
  const shell::Localized* buttons[] = {&common::kTutorial, &common::kStart, &common::kBack};
  for (int i = 0; i < 3; ++i)
    puzzle::add_menu_button(canvas, "bt" + std::to_string(i + 1), shell::caption(*buttons[i]), {0, 160.0f - 190.0f * i})
        .add_component<puzzle::pazulMenu>();
  // x 470 is 70 short of the canvas's right edge, and y 0 lies in the free band between the
  // boards.
  shell::add_pause_menu(scene, canvas, {470, 0});
}

}  // namespace

REGISTER_SCENE("Reflexes", build_reflexes);

}  // namespace games::reflexes
