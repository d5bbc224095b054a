// The court-tennis tutorial: a scripted show on both halves of the screen of
// the toss, the serve's aim and swing, running, the return, the racket's
// angle and the ball's height, ending in a reload of "3dBallGame".

#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

#include "games/baseball/ancestor.hpp"
#include "games/baseball/menuball3d.hpp"
#include "games/tennis/court_rules.hpp"
#include "games/tennis/court_state.hpp"
#include "games/tennis/tenis_player.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/langini.hpp"
#include "shell/ui_kit.hpp"

namespace games::baseball {

using namespace platform;
namespace court = tennis::court;

namespace {

using Texts = std::array<const char*, 16>;
// By language: English, Japanese, Indonesian, Chinese, Korean.
constexpr Texts kTexts[5] = {
    {
        "★tutorial★",
        "Touch the joypad",
        "Touch to toss up the ball",
        "Enter the direction to drag and serve",
        "Swing when you release your finger from the joypad",
        "Hitting the ball at a high position will result in a low and fast ball.",
        "Hitting the ball at a low position will result in a high and loose ball.",
        "If you move the joypad after hitting the serve",
        "You can move the character with the joypad",
        "Release the stick at the right time",
        "Let's hit the ball with a racket",
        "The direction in which the ball flies\n is determined by the angle of the racket",
        "In this case, it will fly to the right",
        "* If you hit the ball at a low position, \nthe trajectory will be higher and slower.",
        "* If you hit the ball at a high position, \nthe trajectory will be faster.",
        "Please enjoy the match",
    },
    {
        "★チュートリアル★",
        "ジョイパッドをタッチします",
        "タッチするとボールが\nトスアップされます",
        "ドラッグしサーブする方向を入力",
        "ジョイパッドから指を離すと\nスイングします",
        "高い位置でボールを打つと\nスマッシュになります",
        "低い位置だと、ロブになります",
        "サーブを打った後",
        "ジョイパッドで\n自キャラを動かせます",
        "タイミングよく指を離し",
        "ボールを打ち返しましょう",
        "ボールが飛ぶ方向は\nラケットの角度によって決まります",
        "この場合は右方向に打ち返します",
        "※低い位置でボールを打つと\n弾道は高く遅くなります",
        "※高い位置でボールを打つと\n弾道が速くなります",
        "それでは対戦をお楽しみください",
    },
    {
        "★tutorial★",
        "Tekan tombol di layar",
        "Saat Anda menekan tombol,\nbola akan lurus ke atas.",
        "Pada saat ini, seret tombol untuk \nmenentukan arah bola dipukul.",
        "Saat Anda melepaskan jari Anda \ndari tombol,Anda dapat mengayunkan raket.",
        "Memukul bola pada posisi yang \nlebih tinggi akan mempercepat lintasan.",
        "Memukul bola pada posisi rendah akan \nmenghasilkan lintasan yang tinggi dan lambat.",
        "Setelah memukul bola",
        "Anda dapat memindahkan pemain \ndengan menyeret tombol.",
        "Pindah ke titik di mana bola jatuh dan \nLepaskan jari Anda dari tombol",
        "Kocok raket dan pukul bola \nkembali ke lawan against",
        "Arah memukul bola \nditentukan oleh sudut raket",
        "Dalam contoh ini, \nia akan terbang ke kanan",
        "Memukul bola pada posisi rendah akan \n membuat lintasan semakin tinggi dan lambat.",
        "Memukul bola pada posisi tinggi \n akan mempercepat lintasan",
        "Mari kita mulai permainannya",
    },
    {
        "★教程★",
        "按下虚拟控制器",
        "按下虚拟控制器，将球向上抛一点",
        "拖动以确定方向，",
        "当你把你的手指离开游戏手柄，\n 发球",
        "当球处于高位时,成为快球",
        "处于低位时,变成慢球",
        "发球之后",
        "您可以使用虚拟控制器移动您的角色",
        "适时将手指从虚拟控制器上松开",
        "让我们回击球",
        "球飞的方向由球拍的角度决定",
        "在这种情况下，将球击回右侧",
        "※如果你在低位击球，速度会更慢，高度会更高。",
        "※在高位击球会加速弹道",
        "教程结束了",
    },
    {
        "★지도 시간★",
        "조이패드를 터치합니다",
        "볼이 토스앗뿌됩니다",
        "타구를 날리는 방향을 입력",
        "손가락을 떼면 라켓을 스윙\n하여 볼을 칠 수 있습니다",
        "높은 위치로 볼을 칠 때, 빠르다 탄도가됩니다",
        "볼이 낮은 위치에있는 경우\n 느슨하게 높은 탄도된다",
        "서브를 친 후",
        "조이패드로 자기 캐릭터를 움직일 수 있습니다",
        "손가락을 떼면 스윙합니다.",
        "공을 되받아합시다.",
        "볼이 향하는 방향은 라켓의 각도에 따라 달라집니다",
        "이런 각도에서 볼을 되받아 경우 \n오른쪽 방향으로 날아갑니다.",
        "※낮은 위치 : 늦게 높은 탄도",
        "※높은 위치 : 속도, 낮은 탄도",
        "게임을 시작하자",
    },
};
// The second player's T15 in Japanese ends with a full stop.
constexpr const char* kJapaneseT15Second = "※高い位置でボールを打つと\n弾道が速くなります。";

// A row with fewer than 16 texts still compiles, because std::array fills the rest with null, and
// show would then hand a null pointer to a label. Running this check at build time stops that.
constexpr bool every_text_set() {
  for (const Texts& row : kTexts)
    for (const char* text : row)
      if (!text) return false;
  return true;
}
static_assert(every_text_set());

// Code 5 is the fifth row, index 4. Code 4 and other unlisted codes give -1, which show must test
// before it indexes kTexts.
int text_row(int code) { return code == 0 ? 0 : code == 1 ? 1 : code == 2 ? 2 : code == 3 ? 3 : code == 5 ? 4 : -1; }

void shift(Object* o, Vec3 d) {
  if (o) o->transform().set_local_position(o->transform().local_position() + d);
}

// One frame's change of local position of an object.
struct Move {
  // May be null: shift skips a missing object, so the other moves of the same call still run.
  Object* o;
  // The change for one frame, so the whole way is this times the frame count: {0, 5, 0} over 20
  // frames moves the object 100 up.
  Vec3 d;
};

// Each move once a frame for that many frames. The moves come as separate
// arguments: GCC 12 cannot carry a braced list across a coroutine's suspension.
template <class... M>
Routine move_for(int frames, M... moves) {
  // The vector lives in the coroutine's frame, so the moves survive each suspension.
  std::vector<Move> all{moves...};
  // Progress counts frames, not seconds: the distance is fixed, while the time it takes follows
  // the frame rate.
  for (int i = 0; i < frames; ++i) {
    for (const Move& m : all) shift(m.o, m.d);
    co_await wait_frames(1);
  }
}

// Every frame for at most 500, until the condition holds once; then the action, and a frame.
Routine watch(std::function<bool()> condition, std::function<void()> action) {
  // The condition is tested before the first wait, so one that already holds acts at once. If it
  // fails for 500 frames the routine ends without the action and the tutorial simply goes on, so a
  // missed position cannot hang the show.
  for (int i = 0; i < 500; ++i) {
    if (condition()) {
      action();
      co_await wait_frames(1);
      co_return;
    }
    co_await wait_frames(1);
  }
}

// Switches the picture alone; the object stays active and can still be moved while hidden.
void image_on(Object* o, bool on) {
  if (o)
    if (auto* image = o->get_component<Image>()) image->set_enabled(on);
}

}  // namespace

Routine menuball3D::tutorial() {
  // 1. The match ball and its shadow go; the tutorial's balls and fingers are taken.
  if (ball) ball->set_active(false);
  if (Object* shadow = scene().find("Cylinder")) shadow->set_active(false);
  Object* b1 = scene().find_with_tag("tutorialBall1");
  Object* b2 = scene().find_with_tag("tutorialBall2");
  Rigidbody* r1 = b1 ? b1->get_component<Rigidbody>() : nullptr;
  Rigidbody* r2 = b2 ? b2->get_component<Rigidbody>() : nullptr;
  Object* root = ancestor(object(), 3);
  if (!r1 || !r2 || !root) co_return;
  Object* f1 = root->find_child("fingar1");
  Object* f2 = root->find_child("fingar2");
  image_on(f1, false);
  image_on(f2, false);
  co_await wait_seconds(0.5);

  // 2. The pads are shown but take no touches.
  Object* joy = root->find_child("joystick");
  Object* joy1 = root->find_child("joystick1");
  for (Object* pad : {joy, joy1})
    if (auto* image = pad ? pad->get_component<Image>() : nullptr) {
      image->raycast_target = false;
      image->set_enabled(true);
    }
  shift(joy, {0, 70, 0});
  shift(joy1, {0, -70, 0});
  co_await wait_seconds(0.5);

  // 3. The labels and the players.
  Object* t1 = root->find_child("Panel1/Text1");
  Object* t2 = root->find_child("Panel2/Text1");
  Text* l1 = t1 ? t1->get_component<Text>() : nullptr;
  Text* l2 = t2 ? t2->get_component<Text>() : nullptr;
  co_await wait_seconds(0.5);
  std::vector<tennis::tenisPlayer*> players;
  for (Object* o : scene().find_all_with_tag("Player"))
    if (auto* p = o->get_component<tennis::tenisPlayer>()) players.push_back(p);
  Object* first = players.size() > 0 ? &players[0]->object() : nullptr;
  Object* second = players.size() > 1 ? &players[1]->object() : nullptr;
  for (Text* l : {l1, l2})
    if (l) l->font_size = 50;
  co_await wait_seconds(0.5);

  int row = text_row(shell::Langini::Lang);
  // Each text stays on screen through its step, until the next pops in over it (a
  // move-in plays again on a shown label). The labels' own move-out, timed for the
  // match's short calls, would take a long explanation away before it is read.
  auto show = [&](int n) {
    for (Object* t : {t1, t2}) shell::slide_in(t);
    if (row < 0) return;
    if (l1) l1->text = kTexts[row][n - 1];
    if (l2) l2->text = row == 1 && n == 15 ? kJapaneseT15Second : kTexts[row][n - 1];
  };
  // Two values, not an array: GCC 12 cannot keep an array in a coroutine frame.
  Vec3 kept1, kept2;
  auto gravity = [&](bool on) {
    r1->set_use_gravity(on);
    r2->set_use_gravity(on);
  };
  auto freeze = [&](bool keep) {
    if (keep) {
      kept1 = r1->velocity();
      kept2 = r2->velocity();
    }
    r1->set_velocity({});
    r2->set_velocity({});
    gravity(false);
  };
  auto release = [&] {
    r1->set_velocity(kept1);
    r2->set_velocity(kept2);
  };
  auto velocities = [&](Vec3 v1, Vec3 v2) {
    r1->set_velocity(v1);
    r2->set_velocity(v2);
  };
  auto ball1 = [&] { return b1->transform().position(); };
  auto tap = [&](bool down) {
    float tilt = down ? 20.0f : 0.0f;
    if (f1) f1->transform().set_local_euler_angles({tilt, 0, 0});
    if (f2) f2->transform().set_local_euler_angles({tilt, 0, 180});
  };
  auto swing = [&] {
    for (auto* p : players) p->tutorialSwing();
  };
  auto phase = [](uint8_t p) { tennis::court::game_phase() = p; };
  Vec3 up{0, 5, 0}, right{5, 0, 0};

  // 4 to 7. The pad, the touch.
  show(1);
  co_await wait_seconds(5);
  gravity(true);
  show(2);
  co_await wait_seconds(4);
  image_on(f1, true);
  image_on(f2, true);
  co_await move_for(20, Move{f1, up}, Move{f2, up * -1});
  tap(true);
  co_await wait_seconds(0.1);
  tap(false);
  co_await wait_seconds(0.1);
  tap(true);
  co_await wait_seconds(0.1);
  show(3);
  co_await wait_seconds(7);

  // 8. The toss, held at its top.
  velocities({0, 80, 0}, {0, 80, 0});
  co_await wait_seconds(1);
  co_await watch([&] { return ball1().y > -75; }, [&] { freeze(false); });
  co_await wait_seconds(1);

  // 9 to 13. The serve's aim and the height it is hit at.
  show(4);
  co_await wait_seconds(6);
  co_await move_for(20, Move{joy, right * -1}, Move{joy1, right}, Move{f1, right * -1}, Move{f2, right});
  co_await wait_seconds(1.5);
  show(5);
  co_await wait_seconds(7);
  gravity(true);
  co_await watch([&] { return ball1().y < -82; }, [&] { freeze(false); });
  show(6);
  co_await wait_seconds(5);
  show(7);
  co_await wait_seconds(5);

  // 14. The serve.
  tap(false);
  co_await wait_seconds(0.1);
  co_await move_for(20, Move{joy, right}, Move{joy1, right * -1}, Move{f1, right - up}, Move{f2, up - right});
  swing();
  kept1 = kept2 = {};
  co_await watch([&] { return ball1().x < 185; }, [&] { freeze(true); });
  show(8);
  co_await wait_seconds(3);

  // 15 and 16. Running to the ball.
  co_await move_for(20, Move{f1, up}, Move{f2, up * -1});
  tap(true);
  co_await wait_seconds(0.1);
  co_await move_for(20, Move{joy, right}, Move{joy1, right * -1}, Move{f1, right}, Move{f2, right * -1});
  co_await move_for(30, Move{first, {0, 0, -0.01f}}, Move{second, {0, 0, 0.01f}});
  show(9);
  release();
  co_await watch([&] { return ball1().x < 125; }, [&] { freeze(true); });
  co_await wait_seconds(4);
  show(10);
  co_await wait_seconds(7);

  // 17 to 19. The return.
  phase(court::phase::tutorial_rally);
  show(11);
  co_await wait_seconds(6);
  tap(false);
  co_await wait_seconds(0.1);
  co_await move_for(20, Move{joy, right * -1}, Move{joy1, right}, Move{f1, (right + up) * -1}, Move{f2, right + up});
  swing();
  co_await wait_seconds(1);
  co_await watch([&] { return ball1().x > 175; }, [&] { freeze(true); });
  co_await move_for(20, Move{f1, up}, Move{f2, up * -1});
  tap(true);
  co_await wait_seconds(1);
  co_await move_for(20, Move{joy, right * -1}, Move{joy1, right}, Move{f1, right * -1}, Move{f2, right});
  co_await move_for(36, Move{first, {0, 0, 0.01f}}, Move{second, {0, 0, -0.01f}});
  release();
  gravity(true);
  co_await watch([&] { return ball1().x > 200; }, [&] { freeze(true); });
  show(12);
  co_await wait_seconds(5);

  // 20 and 21. The racket's angle.
  tap(false);
  co_await move_for(20, Move{joy, right}, Move{joy1, right * -1}, Move{f1, right - up}, Move{f2, up - right});
  phase(court::phase::tutorial_angle);
  swing();
  show(13);
  co_await watch([] { return tennis::court::game_phase() == court::phase::tutorial_angle_done; },
                 [&] { freeze(false); });
  co_await wait_seconds(3);
  show(14);
  co_await wait_seconds(5);

  // 22 to 24. The high, slow ball.
  phase(court::phase::tutorial_between);
  gravity(true);
  velocities({-52, 85, 25}, {52, 85, -25});
  co_await watch([&] { return ball1().x < 124; }, [&] { freeze(false); });
  co_await move_for(20, Move{f1, up}, Move{f2, up * -1});
  tap(true);
  co_await wait_seconds(1);
  co_await move_for(20, Move{joy, up - right}, Move{joy1, right - up}, Move{f1, up - right}, Move{f2, right - up});
  co_await move_for(42, Move{first, {0.005f, 0, 0.011f}}, Move{second, {-0.005f, 0, -0.011f}});
  co_await move_for(20, Move{joy, right - up}, Move{joy1, up - right}, Move{f1, up * -1}, Move{f2, up});
  if (!tennis::court::counters().empty()) tennis::court::counters()[0] = 10;
  phase(court::phase::tutorial_high);
  swing();
  co_await watch([] { return tennis::court::game_phase() == court::phase::tutorial_high_done; },
                 [&] { freeze(false); });
  co_await wait_seconds(3);
  show(15);
  co_await wait_seconds(5);

  // 25 and 26. The fast, low ball, and the match.
  phase(court::phase::tutorial_between);
  gravity(true);
  velocities({135, 17, -25}, {-135, 17, 25});
  show(16);
  co_await wait_seconds(4);
  for (Text* l : {l1, l2})
    if (l) l->text = "";
  engine().load_scene(court::kScene);
}

}  // namespace games::baseball
