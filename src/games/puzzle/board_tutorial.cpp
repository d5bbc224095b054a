/*
 * Plays nine captions in turn while a hand, a tile and the goal act them out, all in one coroutine
 * paced by waits. Each board runs its own copy, with s flipping the positions for board 1. Virtual
 * calls at fixed points let a board add its part: board 0 starts board 1's copy in tutorial_began
 * and loads the scene again in tutorial_ended. The steps move the same few objects, so each one
 * relies on where the last left them.
 */
#include "games/puzzle/puzzle_board.hpp"

// The scripted tutorial both boards run side by side, board 1 mirrored.

#include "games/puzzle/block.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/tween/ui_animation.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/langini.hpp"
#include "shell/localized.hpp"

namespace games::puzzle {

using namespace platform;

namespace {

// Texts 1 to 9 in English, Japanese, Indonesian, Chinese and Korean.
const shell::Localized kTexts[] = {
    {"Tap the block you want to move", "動かしたいブロックを\nタップし", "Ketuk blok yang ingin Anda pindahkan", "拖动要移动的块", "움직이고 싶은 블록을 탭"},
    {"Then drag in the direction you want to move", "動かしたい方向に\nドラッグします", "Kemudian seret ke arah yang ingin Anda pindahkan", "向您要移动的方向拖动", "움직이고 싶은 방향으로 끌어합니다"},
    {"When the colors match, the last block is unlocked", "色が揃うと\n最後のブロックのロックが外れ", "Setelah warna disejajarkan, blok terakhir akan dibuka", "当颜色对齐时，\n最后一个块被解锁", "색깔이 갖추어지면 \n 열쇠가 빗나가"},
    {"You can move the last block", "最後のブロックを\n動かすことができます", "Anda dapat memindahkan blok terakhir", "可以移动最后一个块", "이동시킬 수 있습니다"},
    {"The puzzle is complete", "パズルの完成です", "Teka-teki selesai", "让人不解的是完整的", "퍼즐의 완성입니다"},
    {"In this example too, the puzzle is complete", "この形でも完成です", "Dalam contoh ini juga, teka-teki selesai", "另一个完成的例子", "이 형태로도 완성입니다"},
    {"In hard mode", "HARD MODEの場合は", "Dalam kasus MODE KERAS", "如果是 HARD MODE", "HARD MODE의 경우는"},
    {"The completed drawing is here.", "この形が完成になります", "Gambar yang sudah selesai ada di sini.", "完成拼图的例子", "이 모양이 완성입니다"},
    {"Please enjoy the match", "それでは対戦をお楽しみください", "Silakan nikmati pertandingannya", "请享受比赛", "대전을 즐기세요"},
};

// The goal tile blinks before the hand shows it.
constexpr bool kGoalBlinks[] = {false, true, false, true, false};

// The caption box, with its label and the animation that brings it in and out. A missing label or
// animation skips that part, and the script's timing stays the same.
struct Panel {
  Object* object = nullptr;
  UiAnimation* animation = nullptr;
  Text* label = nullptr;

  // Texts count from 1, so 3 reads kTexts[2], and the number must stay within 1 to 9. Without a
  // row for the language the label keeps its old words, but the box still moves in.
  void show(int text) {
    if (label)
      if (auto row = shell::localized(kTexts[text - 1], shell::Langini::Lang)) label->text = std::string(*row);
    if (!animation) return;
    animation->fade_in_enabled = true;
    animation->fade_out_enabled = false;
    animation->move_in();
  }
  void hide() {
    if (!animation) return;
    animation->fade_in_enabled = false;
    animation->fade_out_enabled = true;
    animation->move_out();
  }
};

void place(Object* o, Vec2 at) {
  if (o) o->transform().set_local_position({at.x, at.y, o->transform().local_position().z});
}

void shift_x(Object* o, float dx) {
  if (o) o->transform().set_local_position(o->transform().local_position() + Vec3{dx, 0, 0});
}

void show_image(Object* o, bool on) {
  if (auto* image = o ? o->get_component<Image>() : nullptr) image->set_enabled(on);
}

}  // namespace

Routine PuzzleBoard::tutrial() {
  const float s = board_ == 0 ? 1.0f : -1.0f;  // board 1 mirrors every position and move
  Object* hand = object().find_child("finger");
  Object* goal = object().find_child("GOAL");
  auto tap_pose = [&](float n) {
    // The call replaces all three angles, so board 1's half turn about z is given again with each
    // tilt.
    if (hand) hand->transform().set_local_euler_angles({n, 0, board_ == 0 ? 0.0f : -180.0f});
  };
  // Tap, lift, and hold down for 2 s.
  auto double_tap = [&]() -> Routine {
    tap_pose(20);
    co_await wait_seconds(0.5);
    tap_pose(0);
    co_await wait_seconds(0.5);
    tap_pose(20);
    co_await wait_seconds(2);
  };
  // The tile and the goal slide 15 steps of 10.5 while the hand follows by 10.
  auto slide_with_hand = [&](Object* moving, bool hand_level) -> Routine {
    // On board 0 the tile covers 157.5 to the left and the hand 150, in about 0.3 s; on board 1
    // both go right.
    for (int i = 0; i < 15; ++i) {
      shift_x(moving, -10.5f * s);
      // Only x advances in a slide; y is set again at every step, here to 0 for the tile and below
      // to the hand's fixed height.
      if (moving) place(moving, {moving->transform().local_position().x, 0});
      shift_x(hand, -10.0f * s);
      if (hand_level && hand) place(hand, {hand->transform().local_position().x, -125 * s});
      co_await wait_seconds(0.02);
    }
  };

  co_await wait_frames(1);
  Panel panel;
  panel.object = object().find_child("tutorial");
  if (panel.object) {
    panel.animation = panel.object->get_component<UiAnimation>();
    panel.label = panel.object->get_component_in_children<Text>(true);
  }
  // Board 0 starts board 1's copy here, and that copy first waits a frame of its own, so the two
  // run about a frame apart.
  tutorial_began();
  co_await wait_seconds(5);
  if (panel.animation) panel.animation->move_out();
  co_await wait_seconds(2);

  panel.show(1);
  place(hand, {140 * s, -125 * s});
  co_await wait_seconds(1);
  co_await double_tap();
  panel.hide();
  co_await wait_seconds(2);

  panel.show(2);
  co_await slide_with_hand(blockinTutorial, true);
  // The steps need not add up to the exact spot, so the tile is set on it: x = -50 for board 0 and
  // 50 for board 1.
  place(blockinTutorial, {-50 * s, 0});
  co_await wait_seconds(2);
  tap_pose(0);
  panel.hide();
  co_await wait_seconds(2);

  panel.show(3);
  // The script goes on only when the blinking is over, about 2 s on board 0, so the caption stays
  // up throughout.
  co_await blink_locks();
  co_await wait_seconds(0.5);
  panel.hide();
  co_await wait_seconds(2);

  panel.show(4);
  co_await wait_seconds(1);
  for (bool on : kGoalBlinks) {
    show_image(goal, on);
    co_await wait_seconds(0.2);
  }
  // The blink list ends with the image off, so the goal is switched on again before the hand
  // points at it.
  show_image(goal, true);
  place(hand, {295 * s, -125 * s});
  co_await double_tap();

  panel.hide();
  co_await slide_with_hand(goal, false);
  // This is 150 in from 250, where the goal is put back below, the same distance a played swipe
  // moves it.
  place(goal, {100 * s, 0});
  panel.show(5);
  co_await wait_seconds(4);
  panel.hide();
  co_await wait_seconds(2);

  // Goal and hand go back to their places so the next examples show the goal outside the gap
  // again.
  place(goal, {250 * s, 0});
  place(hand, {295 * s, -125 * s});
  panel.show(6);
  co_await wait_seconds(2);
  panel.hide();
  // Eight values leave one of the grid's nine cells empty. The new faces come after the caption is
  // told to hide, and the wait leaves time to look at them.
  deal({"red", "blue", "yellow", "red", "blue", "red", "blue", "yellow"});
  co_await wait_seconds(4);

  panel.show(7);
  // The two lists are not plain reverses of each other: 3 stands before 4 in both, so neither can
  // be made by turning the other round.
  if (board_ == 0)
    deal({"0", "1", "2", "3", "4", "5", "6", "7"});
  else
    deal({"7", "6", "5", "3", "4", "2", "1", "0"});
  co_await wait_seconds(3);
  panel.hide();
  co_await wait_seconds(2);
  panel.show(8);
  co_await wait_seconds(2);
  panel.hide();
  co_await wait_seconds(2);
  panel.show(9);
  co_await wait_seconds(3);
  panel.hide();
  tutorial_ended();
}

}  // namespace games::puzzle
