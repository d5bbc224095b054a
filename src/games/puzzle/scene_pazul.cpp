// The scene "Pazul": two point-mirrored 3x3 boards, the difficulty and match
// menus, the shared countdown, the result panels and the pause menu.

#include <string>

#include "games/puzzle/art.hpp"
#include "games/puzzle/block.hpp"
#include "games/puzzle/block_colors.hpp"
#include "games/puzzle/block_colors1.hpp"
#include "games/puzzle/ko_obj.hpp"
#include "games/puzzle/last_one.hpp"
#include "games/puzzle/menu_captions.hpp"
#include "games/puzzle/menu_back.hpp"
#include "games/puzzle/menu_back1.hpp"
#include "games/puzzle/pazul_menu.hpp"
#include "games/puzzle/pazul_menu0.hpp"
#include "games/puzzle/pazul_menu3.hpp"
#include "games/puzzle/pazul_tutorial_enable_change_lang.hpp"
#include "games/puzzle/menu_parts.hpp"
#include "games/puzzle/upd.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/clip_catalogue.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "shell/art.hpp"
#include "shell/common_captions.hpp"
#include "shell/localized.hpp"
#include "shell/system_menu_builder.hpp"
#include "shell/ui_kit.hpp"

namespace games::puzzle {

using namespace platform;

namespace {

// Builds the whole puzzle scene in code and wires its scripts together by pointers and object
// names. build_pazul makes the canvas with the shared ko_obj, then both boards from one set of
// faces, then the menus and result panels. The goal tiles get their Last_one scripts last, because
// these need the panels, the menu data and the boards to exist already. Board 1 reuses board 0's
// layout with every offset negated and its readable parts turned.
constexpr float kTile = 146;
constexpr Vec2 kBoardCentre{-25, -470};  // board 0; board 1 is its point mirror
// The tutorial's first layout, row by row without the centre: one slide of
// the tile at column 2, row 1 into the centre completes the row pattern.
const Deck kSceneFaces = {"red", "red", "red", "yellow", "yellow", "blue", "blue", "blue"};

// One set of sprites serves both boards. The digits are pushed in order 0 to 7, so the index in
// the list is the digit's value, as PuzzleBoard::sprite expects.
struct Faces {
  SpriteRef red = colour_tile("red", palette::red);
  SpriteRef blue = colour_tile("blue", palette::blue);
  SpriteRef yellow = colour_tile("yellow", palette::yellow);
  SpriteRef green = colour_tile("green", palette::green);
  std::vector<SpriteRef> digits;
  Faces() {
    for (int d = 0; d < 8; ++d) digits.push_back(digit_tile(d));
  }
};

struct Board {
  PuzzleBoard* controller = nullptr;
  Object* goal = nullptr;
  Image* lock = nullptr;
};

// The board object itself is not rotated: s negates each child's position, and far turns the
// pictures and texts. Board 1's centre is thus (25, 470) and its goal sits at x = -250.
Board build_board(Object& canvas, int index, const Faces& faces) {
  const float s = index == 0 ? 1.0f : -1.0f;
  const bool far = index == 1;  // the far player's parts read turned by 180 degrees
  // The name is functional: tiles and goal find their board through their parent's name, so they
  // must stay direct children of "Canvas0" or "Canvas1". Under any other name the goal ignores
  // swipes.
  Object& board = shell::ui_element(canvas, index == 0 ? "Canvas0" : "Canvas1", kBoardCentre * s, {620, 470});
  board.add_component<AudioSource>().clip = &clip_named("click");
  Board out;
  if (index == 0)
    out.controller = &board.add_component<block_colors>();
  else
    out.controller = &board.add_component<block_colors1>();
  PuzzleBoard& c = *out.controller;
  c.red = faces.red;
  c.blue = faces.blue;
  c.yellow = faces.yellow;
  c.green = faces.green;
  c.sprite = faces.digits;

  // The frame and its nine wells ("cellXY", column X, row Y) under the tiles.
  const Vec2 frame_centre{-50 * s, 0};
  Image& frame = shell::ui_image(board, "Frame", frame_centre, {470, 470}, palette::board,
                                 shell::art::rounded_panel(Color::white(), 0.06f));
  frame.raycast_target = false;
  // cell_position is relative to the board, but the wells are children of the frame. Subtracting
  // the frame's centre puts each well exactly under the tile of the same cell.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x)
      shell::ui_image(frame.object(), "cell" + std::to_string(x) + std::to_string(y),
                      cell_position(index, {x, y}) - frame_centre, {kTile, kTile}, Color{0.13f, 0.14f, 0.19f},
                      shell::art::rounded_panel(Color::white(), 0.16f))
          .raycast_target = false;
  // k runs apart from x and y because the centre has no tile: (0, 1) takes face 3 and (2, 1) takes
  // face 4. Nine cells less one match the eight faces.
  size_t k = 0;
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      if (x == 1 && y == 1) continue;
      const std::string& face = kSceneFaces[k++];
      // Last_one::Restart picks out the tiles by the name "SVG Image", so a renamed tile would no
      // longer be restarted with its board.
      Image& tile = shell::ui_image(board, "SVG Image", cell_position(index, {x, y}), {kTile, kTile}, Color::white(),
                                    c.sprite.empty() ? nullptr : (face == "red" ? c.red : face == "blue" ? c.blue : c.yellow));
      if (far) tile.transform().set_local_euler_angles({0, 0, 180});
      auto& b = tile.object().add_component<block>();
      b.zahyouX = static_cast<uint8_t>(x);
      b.zahyouY = static_cast<uint8_t>(y);
      b.color = face;
      // Sliding this tile left gives rows of three reds, two yellows and three blues, and moves
      // the gap to column 2, row 1, beside the goal.
      if (x == 2 && y == 1) c.blockinTutorial = &tile.object();
    }

  // Last_one shifts the goal 150 towards the board: from 250 to 100 on board 0, from -250 to -100
  // on board 1. Changing this x means changing that shift too.
  Image& goal = shell::ui_image(board, "GOAL", {250 * s, 0}, {kTile, kTile}, Color::white(), goal_tile());
  if (far) goal.transform().set_local_euler_angles({0, 0, 180});
  out.goal = &goal.object();
  // As a child of the goal, the lock moves with it into the gap.
  Image& lock = shell::ui_image(goal.object(), "lock", {0, 0}, {110, 110}, Color::white(), lock_icon());
  lock.raycast_target = false;
  lock.object().add_component<upd>();
  out.lock = &lock;

  // The tutorial's text panel opens on the rule text, and its pointing hand.
  Image& panel = shell::ui_image(board, "tutorial", {25 * s, -330 * s}, {900, 170}, Color{1, 1, 1, 0.94f},
                                 shell::art::rounded_panel(Color::white(), 0.2f));
  panel.raycast_target = false;
  if (far) panel.transform().set_local_euler_angles({0, 0, 180});
  auto& fade = panel.object().add_component<UiAnimation>();
  fade.move_in_motion = {UiPreset::none, 0.3f, 0, Ease::out};
  fade.move_out_motion = {UiPreset::none, 0.3f, 0, Ease::in};
  fade.move_out_enabled = false;
  fade.animate_on_enable = false;
  Text& rule = shell::ui_label(panel.object(), "Text", "★ Rule ★\nSlide the blocks and align the colours", {0, 0},
                               {860, 160}, {40, Color{0.15f, 0.17f, 0.25f}});
  // Three lines of 40 px need 174 px (a line is 58 px high): they shrink into the panel.
  shell::shrink_to_fit(rule, 28);
  rule.object().add_component<pazulTutorialEnableChangeLang>();
  // The offset puts the fingertip, not the picture's centre, on the tile to slide. With kFingertip
  // the tip is 40 left of and 129 above the centre: (140 - 40, -125 + 129) = (100, 4).
  Image& hand = shell::ui_image(board, "finger", {140 * s, -125 * s}, {160, 300}, Color::white(), pointing_hand());
  hand.raycast_target = false;
  if (far) hand.transform().set_local_euler_angles({0, 0, -180});

  board.set_active(false);
  return out;
}

// Each panel lies at its player's end of the screen. The label starts empty, and
// Last_one::win_match writes the result into it.
Object& build_result_panel(Object& canvas, int player) {
  const float s = player == 0 ? 1.0f : -1.0f;
  Image& panel = shell::ui_image(canvas, player == 0 ? "Result0" : "Result1", {0, -470 * s}, {760, 300},
                                 Color{0.1f, 0.1f, 0.14f, 0.9f}, shell::art::rounded_panel(Color::white(), 0.15f));
  if (player == 1) panel.transform().set_local_euler_angles({0, 0, 180});
  auto& anim = panel.object().add_component<UiAnimation>();
  anim.move_in_motion = {UiPreset::scale, 0.4f, 0, Ease::out};
  // win_match calls slide_out right after slide_in, so this 4.5 s delay is what keeps the result
  // up. It is gone after 4.5 + 0.4 = 4.9 s, just before the wipe at 5 s.
  anim.move_out_motion = {UiPreset::scale, 0.4f, 4.5f, Ease::in};
  anim.animate_on_enable = false;
  shell::ui_label(panel.object(), "Text", "", {0, 0}, {740, 280}, {130, palette::yellow});
  Object& back = shell::ui_element(panel.object(), "back", {0, 0}, {10, 10});
  // A win shows both panels, whoever won, so the reload hangs on player 0's alone and runs once.
  // Player 1's script just hides its panel.
  if (player == 0)
    back.add_component<menuBack>().canvs = &canvas;
  else
    back.add_component<menuBack1>();
  panel.object().set_active(false);
  return panel.object();
}

void build_pazul(Scene& scene) {
  // The boards look up their menu data on the object named "Canvas", so the name and the ko_obj
  // below belong together.
  Object& canvas = scene.create("Canvas");
  canvas.add_component<Canvas>();
  auto& data = canvas.add_component<ko_obj>();
  canvas.add_component<AudioSource>().clip = &clip_named("click");

  shell::ui_image(canvas, "Back", {0, 0}, {1080, 1920}, palette::backdrop).raycast_target = false;
  const Faces faces;
  Board board0 = build_board(canvas, 0, faces);
  Board board1 = build_board(canvas, 1, faces);
  // Both downcasts hold because build_board creates block_colors for index 0 and block_colors1 for
  // index 1.
  auto* controller0 = static_cast<block_colors*>(board0.controller);
  controller0->block_colors1Script = static_cast<block_colors1*>(board1.controller);
  // Board 0 holds both locks because it leads the tutorial and blinks them for both players.
  controller0->unlock1 = board0.lock;
  controller0->unlock2 = board1.lock;
  data.canvs = {&board0.controller->object(), &board1.controller->object()};

  // add_countdown_label also fills data.text through its last argument, so obj[i] and text[i]
  // belong to the same player.
  data.obj = {&add_countdown_label(canvas, 0, 110, 90, data.text[0]), &add_countdown_label(canvas, 1, 110, 90, data.text[1])};
  Image& cover = shell::ui_image(canvas, "ca", {0, 0}, {1080, 1920}, Color::clear());
  data.ca = &cover.object();
  data.BackGround = &add_backdrop(canvas);
  namespace captions = menu_captions;
  namespace common = shell::common_captions;
  add_title(canvas, "Pazul", shell::caption(captions::kPuzzleTitle));

  // The order must follow the button numbers, since pazulMenu0 tells its choices apart by name:
  // "button0" is the tutorial, "button3" is back.
  const shell::Localized* difficulty[] = {&common::kTutorial, &captions::kNormal, &captions::kHard, &common::kBack};
  for (int i = 0; i < 4; ++i)
    add_menu_button(canvas, "button" + std::to_string(i), shell::caption(*difficulty[i]), {0, 260.0f - 190.0f * i})
        .add_component<pazulMenu0>();
  const shell::Localized* lengths[] = {&captions::kOnePuzzle, &captions::kThreePuzzles, &common::kBack};
  for (int i = 0; i < 3; ++i) {
    Object& button = add_menu_button(canvas, "bt" + std::to_string(i + 1), shell::caption(*lengths[i]),
                                     {0, 160.0f - 190.0f * i});
    button.add_component<pazulMenu>();
    button.set_active(false);
    // Names count from 1 and slots from 0: "bt1" is in bt[0]. The heading takes the last slot,
    // bt[3].
    data.bt[i] = &button;
  }
  Text& heading = shell::ui_label(canvas, "MatchTitle", shell::caption(captions::kMatchLength), {0, 400}, {900, 140},
                                  {72, palette::yellow});
  auto& flash = heading.object().add_component<UiAnimation>();
  flash.move_in_motion = {UiPreset::scale, 0.3f, 0, Ease::out};
  // pazul_menu3 queues the move-out as soon as the heading is shown, so the 1.5 s delay sets how
  // long it can be read.
  flash.move_out_motion = {UiPreset::scale, 0.3f, 1.5f, Ease::in};
  flash.animate_on_enable = false;
  heading.object().add_component<pazul_menu3>();
  heading.object().set_active(false);
  data.bt[3] = &heading.object();

  Object& result0 = build_result_panel(canvas, 0);
  Object& result1 = build_result_panel(canvas, 1);
  // The goal's own player comes first in each tuple: win_match writes "WIN" to text1 and "LOSE" to
  // text2, so swapped panels would announce the wrong winner.
  for (auto [goal, mine, theirs] : {std::tuple{board0.goal, &result0, &result1}, std::tuple{board1.goal, &result1, &result0}}) {
    auto& last = goal->add_component<Last_one>();
    last.txt1 = mine;
    last.txt2 = theirs;
    last.text1 = mine->find_child("Text")->get_component<Text>();
    last.text2 = theirs->find_child("Text")->get_component<Text>();
    // Both goals compare their count with the matchPoint of this one ko_obj, so the match length
    // is the same for both players.
    last.scrpt = &data;
    // The parent is the board object, where Last_one finds the controller that deals the next
    // puzzle and the tiles to restart.
    last.obj = goal->parent();
  }
  shell::add_pause_menu(scene, canvas, {455, 0});
}

}  // namespace

// Each load of "Pazul" builds a new object tree, but BoardState outlives it and has to be cleared
// when the boards start.
REGISTER_SCENE("Pazul", build_pazul);

}  // namespace games::puzzle
