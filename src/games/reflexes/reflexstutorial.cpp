/*
 * Plays a fixed script in which two hands act out the game in mirror image, one on each board. The
 * tutorial routine places buttons, moves the hands by counted steps, tilts them to press and fades
 * the buttons away, with captions in between. Hand positions carry over from one scene of the
 * script to the next, so changing one move shifts all later ones. The targets are never armed and
 * the script itself pushes the final buttons. At the end the game's scene is loaded again.
 */
#include "games/reflexes/reflexstutorial.hpp"

#include "games/reflexes/reflexes_button.hpp"
#include "games/reflexes/reflexes_final.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/services/preferences.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "shell/localized.hpp"

namespace games::reflexes {

using namespace platform;

namespace {

// Captions S0 to S4 in English, Japanese, Indonesian, Chinese and Korean.
const shell::Localized kCaptions[] = {
    {"Reflexes game", "早押しゲーム", "Permainan dorong cepat", "快推游戏", "빨리 눌러 게임"},
    {"Tap quickly when the button appears", "ボタンが現れたら\nすばやくタップしましょう", "Ketuk dengan cepat saat tombol muncul", "当按钮出现时,\n快速点击它", "버튼이 나타나면 \n 빨리 누릅시다"},
    {"Swipe the arrow button\nin the direction the arrow points", "矢印ボタンは\n矢印が向いている方向にスワイプします", "Geser tombol panah ke arah yang ditunjuk panah", "“箭头按钮\nSwipe在箭头所指的方向。", "화살표는 화살표가 향하고있는 방향으 로 쓸어 넘깁니다"},
    {"If the button has a number, tap as many as you see.", "数字ボタンは数字の回数タップします", "Jika tombol memiliki nomor, ketuk sebanyak yang Anda lihat.", "对于带数字的按钮\n例）如果是 3，则按 3 次。\n如果是 4，则按 4 次。", "숫자 버튼은 숫자의 회수 클릭합니다"},
    {"Please enjoy the match", "それでは対戦をお楽しみください", "Silakan nikmati pertandingannya", "请享受比赛", "대전을 즐기세요"},
};

constexpr int kFadeFrames = 20;

}  // namespace

void Reflexstutorial::show_caption(const std::string& caption) {
  for (Text* label : txt)
    if (label) label->text = caption;
}

// Tilts both hands about the x axis by n degrees. The second hand keeps its half turn about z,
// which has to be repeated here because the call sets all three angles.
void Reflexstutorial::tap_pose(float n) {
  if (finger[0]) finger[0]->transform().set_local_euler_angles({n, 0, 0});
  if (finger[1]) finger[1]->transform().set_local_euler_angles({n, 0, -180});
}

// The distance is times * by: 21 steps of 15 move a hand 315 units in about 0.42 seconds. The
// steps are paced by real time, so the distance does not depend on the frame rate.
Routine Reflexstutorial::move_hands(int times, Vec2 by) {
  for (int i = 0; i < times; ++i) {
    if (finger[0]) finger[0]->transform().set_local_position(finger[0]->transform().local_position() + Vec3{by});
    if (finger[1]) finger[1]->transform().set_local_position(finger[1]->transform().local_position() - Vec3{by});
    co_await wait_real_seconds(0.02);
  }
}

Routine Reflexstutorial::tap() {
  tap_pose(20);
  co_await wait_real_seconds(0.5);
  tap_pose(0);
}

// Shows a button at pos, with an arrow when Arrow is not 0. srialNo indexes Button unchecked and
// must be 0 to 5.
void Reflexstutorial::ButtonCreate(int srialNo, Vec2 pos, int Arrow) {
  Object* button = Button[srialNo];
  if (!button) return;
  auto* target = button->get_component<ReflexesButton>();
  if (Arrow != 0 && target) {
    // Active shows the arrow only when it arms the target, and X 3 does not, so the arrow is
    // switched on by hand. Kind 1 points right on board 0 and left on board 1.
    if (target->Allow) target->Allow->set_active(true);
    target->Active(3, pos, 1);
  }
  // Needed in both cases, since Active leaves the alpha alone unless X is 0.
  if (auto* image = button->get_component<Image>()) image->set_alpha(1);
  if (auto* rect = button->get_component<RectTransform>()) rect->set_anchored_position(pos);
}

// The list is taken by value so that the routine owns it: callers pass a temporary and often do
// not wait for the fade to end.
Routine Reflexstutorial::ButtonFadeOut(std::vector<int> srialNo) {
  std::vector<Image*> images;
  for (int n : srialNo)
    if (Button[n])
      if (auto* image = Button[n]->get_component<Image>()) images.push_back(image);
  for (int frame = 0; frame < kFadeFrames; ++frame) {
    for (Image* image : images) {
      if (frame < 3) {
        Vec3 s = image->transform().local_scale();
        image->transform().set_local_scale({s.x + 0.02f, s.y + 0.02f, s.z});
      }
      if (image->alpha() > 0.01f) image->set_alpha(image->alpha() - 0.1f);
    }
    co_await wait_frames(1);
  }
}

// The arrow is an object of its own that ButtonFadeOut does not touch, so it has to be hidden
// separately.
void Reflexstutorial::ArrowFade(int srialNo) {
  if (auto* target = Button[srialNo] ? Button[srialNo]->get_component<ReflexesButton>() : nullptr)
    if (target->Allow) target->Allow->set_active(false);
}

RoutineRef Reflexstutorial::fade_out(int a, int b) { return start_routine("ButtonFadeOut", ButtonFadeOut({a, b})); }

Routine Reflexstutorial::tutorial() {
  std::array<std::string, 5> S;
  for (Text* label : txt)
    if (label) label->set_enabled(true);
  // Without a stored language, or without a caption for it, the strings stay empty and the
  // demonstration runs on without text.
  if (prefs().has_key("Lang_ini"))
    for (int i = 0; i < 5; ++i)
      if (auto row = shell::localized(kCaptions[i], prefs().get_int("Lang_ini"))) S[i] = std::string(*row);
  co_await wait_real_seconds(2);
  show_caption(S[0]);
  co_await wait_real_seconds(2);
  show_caption(S[1]);
  co_await wait_real_seconds(2);

  ButtonCreate(0, {0, 0}, 0);
  ButtonCreate(3, {0, 0}, 0);
  co_await wait_real_seconds(1.5);
  for (Image* hand : finger)
    if (hand) hand->object().set_active(true);
  // The hands start 315 units from their board's middle, so 21 steps of 15 bring the fingertips
  // onto the buttons at 0, 0.
  co_await move_hands(21, {0, 15});
  co_await tap();
  co_await fade_out(0, 3);
  co_await wait_real_seconds(1);

  ButtonCreate(0, {360, 0}, 0);
  ButtonCreate(3, {-360, 0}, 0);
  co_await wait_real_seconds(0.5);
  // 24 steps of 15 cover the 360 units to the next pair: board 0's hand goes left to button 3 and
  // board 1's goes right to button 0.
  co_await move_hands(24, {-15, 0});
  co_await tap();
  co_await fade_out(0, 3);
  co_await wait_real_seconds(1);

  // Three pairs stand 180 units apart, which is 12 steps of 15. Board 0's hand comes from -360 and
  // stops at -180, 0 and 180.
  ButtonCreate(0, {180, 0}, 0);
  ButtonCreate(3, {-180, 0}, 0);
  ButtonCreate(1, {0, 0}, 0);
  ButtonCreate(4, {0, 0}, 0);
  ButtonCreate(2, {-180, 0}, 0);
  ButtonCreate(5, {180, 0}, 0);
  co_await wait_real_seconds(0.5);
  co_await move_hands(12, {15, 0});
  co_await tap();
  // Not awaited, so the hands already travel to the next pair while this one fades.
  fade_out(0, 3);
  co_await move_hands(12, {15, 0});
  co_await tap();
  fade_out(1, 4);
  co_await move_hands(12, {15, 0});
  co_await tap();
  fade_out(2, 5);
  co_await wait_real_seconds(1);

  ButtonCreate(0, {360, 0}, 1);
  ButtonCreate(3, {-360, 0}, 1);
  show_caption(S[2]);
  // Board 0's hand goes from 180 to 180 - 525 = -345, which is 15 units short of the button's
  // middle but still on it.
  co_await move_hands(35, {-15, 0});
  tap_pose(20);
  co_await wait_real_seconds(1);
  // The swipe itself: 4 steps of 30 move board 0's hand 120 units to the right, the way its arrow
  // points, and board 1's hand to the left.
  co_await move_hands(4, {30, 0});
  tap_pose(0);
  ArrowFade(0);
  ArrowFade(3);
  fade_out(0, 3);
  show_caption("");
  co_await wait_real_seconds(1);

  for (Object* final_button : FinalButton)
    if (auto* f = final_button ? final_button->get_component<ReflexesFinal>() : nullptr) f->Active(3);
  // Brings board 0's hand from -225 to 15 across and 80 down, which is within the final button in
  // the middle of the board.
  co_await move_hands(16, {15, -5});
  show_caption(S[3]);
  co_await wait_real_seconds(1.5);
  // Ten pushes match the final button's starting count, so the tenth one fades it out. A push
  // takes about 0.2 seconds, the whole run about two.
  for (int push = 1; push <= 10; ++push) {
    tap_pose(20);
    co_await wait_real_seconds(0.1);
    tap_pose(0);
    for (Object* final_button : FinalButton)
      if (auto* f = final_button ? final_button->get_component<ReflexesFinal>() : nullptr) f->tutorialButtonpush();
    if (push == 4) show_caption("");
    if (push == 10) show_caption(S[4]);
    co_await wait_real_seconds(0.1);
  }
  co_await wait_real_seconds(2);
  for (Image* hand : finger)
    if (hand) hand->object().set_active(false);
  // The final buttons' counts are used up by now, so the match needs a freshly built scene.
  engine().load_scene("Reflexes");
}

}  // namespace games::reflexes
