// The baseball tutorial: a scripted show of batting and pitching on both
// halves of the screen, ending in a load of "BaseBall".

#include <array>

#include "games/baseball/ancestor.hpp"
#include "games/baseball/arm_motion.hpp"
#include "games/baseball/counters.hpp"
#include "games/baseball/menuball3d.hpp"
#include "games/baseball/tutorlal_ball.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/tween/ui_animation.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "shell/langini.hpp"

namespace games::baseball {

using namespace platform;

namespace {

using Texts = std::array<const char*, 26>;
// By language: English, Japanese, Indonesian, Chinese, Korean.
constexpr Texts kTexts[5] = {
    {
        "★tutorial★",
        "Batter operation.",
        "Touch the joy pad.",
        "Wait for the pitcher to throw.",
        "When the thrown ball comes to the right.",
        "Drag to the right and release the touch to hit the outside ball.",
        "Hit(1 point) if you fall into the green field.",
        "When the thrown ball comes to the left.",
        "Drag to the left and release the touch to hit the inside ball.",
        "If you fall into a hole on the field, you will be out.",
        "Be careful with breaking ball.",
        "If the timing is right, it will be a home run.",
        "★tutorial★",
        "Pitcher operation.",
        "Touch the joy pad.",
        "Drag to the left and release the touch.",
        "Throw a slow ball on the outside.",
        "Move it to the upper left and release the touch.",
        "Throw a fastball on the outside.",
        "Move it to the lower left and release the touch.",
        "Throw a breaking ball on the outside.",
        "The upper right is a fastball on the inside.",
        "The lower right is a breaking ball on the inside.",
        "The upper is random.",
        "The tutorial is over.",
        "Let's start the game.",
    },
    {
        "★チュートリアル★",
        "バッターの操作",
        "ジョイパッドをタッチ",
        "ピッチャーが投げるのを待ちます",
        "アウトコースに来た場合",
        "右方向に動かしタッチを離すと\nアウトコースの球を打ちます",
        "グリーンのフィールドに\n落ちればヒット(1point)",
        "インコースに来た場合",
        "左方向に動かしタッチを離すと\nインコースの球を打ちます",
        "フィールド上の穴に落ちると\nアウトになります",
        "変化球には注意が必要です\n見てみましょう",
        "タイミングが合えば\nホームランになります",
        "ピッチャーの操作",
        "ジョイパッドをタッチ",
        "左に動かしタッチを離すと",
        "アウトコースに遅い球を投げます",
        "左上に動かしタッチを離すと",
        "アウトコースに速球を投げます",
        "左下に動かしタッチを離すと",
        "アウトコースに変化球を投げます",
        "右はインコースに遅い球",
        "右上はインコースに速球",
        "右下はインコースに変化球",
        "上はランダム",
        "チュートリアルは終了です",
        "ゲームを始めましょう",
    },
    {
        "★tutorial★",
        "Operasi penyerang",
        "Sentuh bantalan kegembiraan",
        "Tunggu hingga pelempar melempar",
        "Ketika Anda datang ke kursus di sebelah kanan",
        "Anda dapat memukul bola yang datang ke kanan \ndengan menyeretnya ke kanan dan melepaskan sentuhan",
        "Pukul jika Anda jatuh di tanah hijau (1 poin)",
        "Ketika bola yang dilempar datang ke kiri",
        "Seret ke kiri dan lepaskan sentuhan untuk memukul bola bagian dalam.",
        "Jika bola jatuh ke dalam lubang di lapangan, tidak ada poin yang akan dicetak",
        "Hati-hati dengan orbit melengkung",
        "Jika waktunya tepat, itu akan menjadi home run.",
        "★tutorial★",
        "Operasi lempar",
        "Sentuh bantalan kegembiraan",
        "Seret ke kiri dan lepaskan sentuhan",
        "Lemparkan bola lambat ke kiri",
        "Seret ke kiri atas dan lepaskan sentuhan.",
        "Lempar fastball ke kanan",
        "Seret ke kiri bawah dan lepaskan sentuhan",
        "Lemparkan bola balistik bengkok ke arah luar lawan",
        "Kanan atas adalah fastball bagian dalam",
        "Kanan bawah adalah bola yang ditekuk ke dalam",
        "Seret ke atas dan komputer akan memutuskan untuk Anda",
        "Tutorialnya selesai",
        "Let's start the game",
    },
    {
        "★教程★",
        "击球手的操作",
        "按下虚拟控制器。",
        "等待球来。",
        "外侧球通道",
        "向右拖动并从虚拟控制器上松开手指。",
        "安全打(1 point)",
        "本垒内角",
        "向左拖动并从虚拟控制器上松开手指。",
        "当球落入洞中时出局",
        "拐弯球",
        "如果时机合适，这将是一场本垒打(3 point)",
        "投手的操作",
        "按下虚拟控制器。",
        "向左拖动并从虚拟控制器上松开手指。",
        "外侧球通道  慢球",
        "拖动到左上角  然后从虚拟控制器上松开手指",
        "外侧球通道  速度球",
        "拖动到左上角  然后从虚拟控制器上松开手指",
        "外侧球通道 拐弯球",
        "右  本垒内角  慢球",
        "右上方  本垒内角  速度球",
        "右下方   本垒内角  拐弯球",
        "上  随机抽样法",
        "教程结束了",
        "让我们开始游戏",
    },
    {
        "★ 튜토리얼 ★",
        "타자의 조작",
        "조이패드를 사용합니다",
        "투수가 던질 때까지 기다립니다",
        "아웃 코스에 온 경우",
        "오른쪽으로 드래그하고 손가락을 \n떼면 아웃 코스의 공을 칠 수 있습니다.",
        "타구가 그린 필드이면 히트(1point)",
        "인코스에 온 경우",
        "왼쪽으로 드래그하고 손가락을 떼면 \n인코스 공을 칠 수 있습니다",
        "구멍에 빠지는 아웃",
        "변화구에는주의가 필요합니다보고하자",
        "타이밍이 맞으면 홈런 수 있습니다",
        "투수의 조작",
        "타자의 조작",
        "왼쪽으로 드래그하여 놓으면",
        "아웃 코스에 느린 공을 던지는",
        "왼쪽 상단으로 드래그하여 놓으면",
        "아웃 코스에 속구를 던져",
        "왼쪽 하단으로 끌어서",
        "아웃 코스에 변화구를 던져",
        "오른쪽은 인코스에 느린 공",
        "오른쪽 위 인코스 직구",
        "오른쪽 아래 인코스 변화구",
        "위 랜덤",
        "튜토리얼 종료",
        "게임을 시작하자",
    },
};

// A short row would leave null entries, which no string can be made from.
constexpr bool every_text_set() {
  for (const Texts& row : kTexts)
    for (const char* text : row)
      if (!text) return false;
  return true;
}
// Since the build fails on a null entry, texts_for can make strings from a whole row without
// testing them.
static_assert(every_text_set());

// Code 5 is row 4; code 4 and other unlisted codes give an empty list, for which the tutorial's
// show falls back to an empty text.
std::vector<std::string> texts_for(int code) {
  int row = code == 0 ? 0 : code == 1 ? 1 : code == 2 ? 2 : code == 3 ? 3 : code == 5 ? 4 : -1;
  if (row < 0) return {};
  return {kTexts[row].begin(), kTexts[row].end()};
}

// Changes whether the stick takes touches, not whether it is drawn.
void set_hits(Object* stick, bool on) {
  if (!stick) return;
  if (auto* image = stick->get_component<Image>()) image->raycast_target = on;
}

void slide(Object* o, bool in, bool with_children) {
  if (!o) return;
  if (auto* a = o->get_component<UiAnimation>()) {
    if (in) a->move_in(with_children);
    else a->move_out(with_children);
  }
}

void shift(Object* o, Vec2 d) {
  if (o) o->transform().set_local_position(o->transform().local_position() + Vec3{d.x, d.y, 0});
}

// The test has to come first, because the object is reached through the pointer; the other
// overload tests the object itself.
void shift(RectTransform* r, Vec2 d) {
  if (r) shift(&r->object(), d);
}

}  // namespace

// Shows one text on both halves and ends after it has gone again: 2 seconds from the slide in to
// the slide out, then 1.5 more, 3.5 in all and a frame. Callers await it, so two texts in a row do
// not overlap.
Routine menuball3D::TextMove(Object* A, Object* B, bool C, Text* D, Text* E, std::string F) {
  Object* root = ancestor(object(), 3);
  Object* joy1 = root ? root->find_child("joystick1") : nullptr;
  Object* joy2 = root ? root->find_child("joystick2") : nullptr;
  // Repeated each half second while the text is up, so a stick that starts taking touches again in
  // the meantime is soon switched off.
  auto hits_off = [&] {
    set_hits(joy1, false);
    set_hits(joy2, false);
  };
  for (Object* o : {A, B})
    if (o) o->set_active(true);
  slide(A, true, C);
  slide(B, true, C);
  // Set before the first wait, so the panel does not slide in for a frame with the previous text.
  if (D) D->text = F;
  if (E) E->text = F;
  co_await wait_seconds(0.5);
  for (int k = 0; k < 3; ++k) {
    hits_off();
    co_await wait_seconds(0.5);
  }
  hits_off();
  slide(A, false, C);
  slide(B, false, C);
  co_await wait_seconds(0.5);
  for (int k = 0; k < 2; ++k) {
    hits_off();
    co_await wait_seconds(0.5);
  }
  hits_off();
  co_await wait_frames(1);
}

// Awaits the whole arm motion and hands over the ball's release as a callback, which sets the
// speed when arm_over calls it. The body and the speed are captured by value. A curve is then
// added in flight, and the routine ends without waiting for the ball to arrive.
Routine menuball3D::throwBall(Rigidbody* rid, Object* A, Transform* rote, Transform* Bat, Vec3 vec, std::string C) {
  co_await arm_over(*rote, *rid, A->transform(), *Bat, [rid, vec] { rid->set_velocity(vec); }, false);
  // C is compared with exactly these two strings; another text, the empty one included, means a
  // straight ball.
  float sign = C == "アウトIN" ? 1.0f : C == "インOUT" ? -1.0f : 0.0f;
  if (sign == 0) {
    co_await wait_frames(1);
    co_return;
  }
  // Nine frames, with i counting down from 180. The push comes in the 6th, 7th and 9th, where i is
  // 130, 120 and 100, and adds up to 5 + 5 + 9 = 19. A ball thrown with z 5 and "アウトIN" thus goes
  // to 10, 15 and 24 if nothing else changes its z.
  for (int i = 180; i >= 100; i -= 10) {
    float dz = i == 130 || i == 120 ? 5.0f : i == 100 ? 9.0f : 0.0f;
    if (dz != 0) {
      // The speed is read afresh for each push, so what gravity has done to y in the meantime is
      // kept.
      Vec3 v = rid->velocity();
      rid->set_velocity({v.x, v.y, v.z + sign * dz});
    }
    co_await wait_frames(1);
  }
}

// Turns the bat once round in steps of 20 degrees, one per frame, and sends the ball off at the
// point of contact. A shifts the bat along z on each step, which lets the same swing reach a ball
// farther out.
Routine menuball3D::BatSwing(Transform* roteto, Transform* Bat, Rigidbody* rid, Vec3 vec, float A, int kakudo) {
  // Must be a multiple of 20, since the loop tests i for equality; with another value the ball
  // would not be hit.
  int hold = kakudo == 1 ? 160 : 180;
  for (int i = 0; i <= 360; i += 20) {
    roteto->set_local_euler_angles({0, static_cast<float>(-i), 0});
    Vec3 p = Bat->local_position();
    // Ten steps, 0 to 180, take part in this: with A = 0.07 the bat has moved 0.7 along z when it
    // is held at 180.
    if (i <= 180) p.z -= A;
    if (i >= 182 && i <= 340) p.z += A;
    Bat->set_local_position(p);
    if (i == hold) {
      // The picture stands still for two seconds at contact. StopBall has switched gravity off by
      // then, so it must come back on with the new speed or the ball would fly in a straight line.
      co_await wait_seconds(2);
      rid->set_use_gravity(true);
      rid->set_velocity(vec);
    }
    co_await wait_frames(1);
  }
  Vec3 p = Bat->local_position();
  Bat->set_local_position({p.x, p.y, p.z + A});
  co_await wait_frames(1);
}

// Waits until the ball passes a limit and holds it there: A = 0 tests x above stopPos, A = 1 tests
// y below it. If that does not happen within 500 frames the ball flies on and Verocity keeps its
// earlier value.
Routine menuball3D::StopBall(Object* tutoBall, Rigidbody* rid, float stopPos, int A) {
  if (A != 0 && A != 1) co_return;
  for (int frame = 0; frame < 500; ++frame) {
    Vec3 p = tutoBall->transform().position();
    if ((A == 0 && p.x > stopPos) || (A == 1 && p.y < stopPos)) {
      rid->set_use_gravity(false);
      // Saved before the speed is zeroed, in a member and not a local, because the tutorial's
      // restore reads it after this routine has ended.
      Verocity = rid->velocity();
      rid->set_velocity({});
      co_await wait_frames(2);
      co_return;
    }
    co_await wait_frames(1);
  }
}

// Plays one named gesture on both halves. A and B carry the movement and A1 and A2 the tilt; B and
// the second stick move by the opposite of A and the first. M scales the way and its sign turns
// it, so the same gesture with -M undoes a drag. An unknown name ends at once.
Routine menuball3D::FingerMove(RectTransform* A, RectTransform* B, Object* A1, Object* A2, std::string S, int M,
                               Object* joy1, Object* joy2) {
  float m = static_cast<float>(M);
  // Finger 1 has the half turn about z here, while in the court-tennis tutorial it is finger 2.
  auto press = [&](bool pressed) {
    float tilt = pressed ? 20.0f : 0.0f;
    if (A1) A1->transform().set_local_euler_angles({tilt, 0, 180});
    if (A2) A2->transform().set_local_euler_angles({tilt, 0, 0});
  };
  // A coroutine lambda that captures by reference, so it has to be awaited while this frame is
  // alive, as each call below does.
  auto steps = [&](int frames, Vec2 d, bool sticks) -> Routine {
    for (int k = 0; k < frames; ++k) {
      if (sticks) {
        shift(joy1, d);
        shift(joy2, -d);
      }
      shift(A, d);
      shift(B, -d);
      co_await wait_frames(1);
    }
  };
  if (S == "PULLDOWN") {
    // Comes first and the press after it, so the finger arrives and then touches. With M = 5 it
    // moves -10 a frame, -300 in all.
    co_await steps(30, {0, -2 * m}, false);
    press(true);
  } else if (S == "PULLUP") {
    // The other way round: the finger lets go before it leaves. With M = -5 it moves +300 and so
    // cancels a "PULLDOWN" of 5.
    press(false);
    co_await steps(30, {0, -2 * m}, false);
  } else if (S == "UP") {
    co_await steps(15, {0, m}, true);
  } else if (S == "LIGHT") {
    // With M = 5 this is 15 times 5, or 75 units.
    co_await steps(15, {m, 0}, true);
  } else if (S == "LIGHTUP") {
    co_await steps(15, {m, m}, true);
  } else if (S == "LEFTUP") {
    co_await steps(15, {-m, m}, true);
  } else {
    co_return;
  }
  co_await wait_frames(1);
}

// Plays batting and then pitching as one coroutine, awaiting each text, gesture and throw in turn,
// so the order of the lines is the order on screen. "play1" pitches and "play2" bats throughout.
// Drags and pulls come in opposite pairs; leaving one out shifts the fingers and sticks for the
// rest of the show.
Routine menuball3D::tutorialBaseball() {
  if (ball) ball->set_active(false);
  Object* tball = scene().find("tutorialBall");
  if (!tball) co_return;
  if (auto* audio = tball->get_component<AudioSource>()) audio->set_enabled(true);
  co_await wait_frames(1);
  Object* spcol = tball->find_child("SpCol");
  // Stays null when the child or its component is missing, and the show then runs without
  // switching cameras.
  tutorlalBall* cams = spcol ? spcol->get_component<tutorlalBall>() : nullptr;
  if (cams) cams->cameraEnable(0, false);
  co_await wait_frames(1);
  if (cams) cams->cameraEnable(1, true);
  co_await wait_frames(1);
  Rigidbody* rid = tball->get_component<Rigidbody>();
  co_await wait_seconds(0.1);

  Object* root = ancestor(object(), 3);
  if (!rid || !root) co_return;
  co_await wait_frames(1);
  Object* joy1 = root->find_child("joystick1");
  Object* joy2 = root->find_child("joystick2");
  for (Object* joy : {joy1, joy2}) {
    set_hits(joy, false);
    if (joy)
      if (auto* image = joy->get_component<Image>()) image->set_enabled(true);
  }
  shift(joy1, {80, 0});
  shift(joy2, {-80, 0});
  co_await wait_seconds(0.3);

  Object* f1 = root->find_child("fingar1");
  Object* f2 = root->find_child("fingar2");
  // The fingers stay hidden while the labels are prepared and are shown again just before the show
  // starts.
  for (Object* f : {f1, f2})
    if (f)
      if (auto* image = f->get_component<Image>()) image->set_enabled(false);
  co_await wait_seconds(0.1);

  Object* panel1 = root->find_child("Panel1");
  Object* panel2 = root->find_child("Panel2");
  Object* t1 = panel1 ? panel1->find_child("Text1tu") : nullptr;
  Object* t2 = panel2 ? panel2->find_child("Text1") : nullptr;
  Text* l1 = t1 ? t1->get_component<Text>() : nullptr;
  Text* l2 = t2 ? t2->get_component<Text>() : nullptr;
  for (Text* l : {l1, l2})
    if (l) l->font_size = 55;
  for (Object* panel : {panel1, panel2})
    for (const char* name : {"scorebord", "S_Otext"}) {
      if (Object* o = panel ? panel->find_child(name) : nullptr) o->set_active(false);
      co_await wait_frames(1);
    }
  co_await wait_seconds(0.2);

  for (Object* f : {f1, f2})
    if (f)
      if (auto* image = f->get_component<Image>()) image->set_enabled(true);
  RectTransform* r1 = f1 ? f1->get_component<RectTransform>() : nullptr;
  RectTransform* r2 = f2 ? f2->get_component<RectTransform>() : nullptr;
  co_await wait_seconds(0.2);

  std::array<Transform*, 2> rote{}, bat{};
  for (Object* player : scene().find_all_with_tag("Player")) {
    // Slot 0 is the pitcher and slot 1 the batter; a tagged object with another name is skipped.
    int slot = player->name() == "play1" ? 0 : player->name() == "play2" ? 1 : -1;
    if (slot < 0) continue;
    rote[slot] = player->transform().find("roteto");
    bat[slot] = rote[slot] ? rote[slot]->find("Bat") : nullptr;
  }
  // throwBall and BatSwing use these transforms without a test, so all four must be there.
  if (!rote[0] || !bat[0] || !rote[1] || !bat[1]) co_return;
  Vec3 kept{};
  co_await wait_seconds(0.1);

  std::vector<std::string> texts = texts_for(shell::Langini::Lang);
  // Counts texts from 0, unlike the court-tennis tutorial's show. An index past the list gives an
  // empty text. TextMove takes the string by value, so its coroutine owns the text it shows.
  auto show = [&](int n) { return TextMove(t1, t2, true, l1, l2, n < static_cast<int>(texts.size()) ? texts[n] : ""); };
  auto gesture = [&](const char* s, int m) {
    // A pull brings the finger to the stick or takes it away, so the sticks stay in place; the
    // drags carry them along.
    bool sticks = std::string_view(s) != "PULLDOWN" && std::string_view(s) != "PULLUP";
    return FingerMove(r1, r2, f1, f2, s, m, sticks ? joy1 : nullptr, sticks ? joy2 : nullptr);
  };
  auto pitch = [&](Vec3 v, const char* curve) { return throwBall(rid, tball, rote[0], bat[0], v, curve); };
  auto swing = [&](Vec3 v, float offset) { return BatSwing(rote[1], bat[1], rid, v, offset, 0); };
  // Undoes StopBall for a ball that no bat hits, so it is meant for use after a stop, when
  // Verocity holds that ball's speed.
  auto restore = [&] {
    rid->set_velocity(Verocity);
    rid->set_use_gravity(true);
  };

  set_hits(joy1, false);
  set_hits(joy2, false);
  co_await show(0);
  set_hits(joy1, false);
  set_hits(joy2, false);
  co_await show(1);

  // Batting.
  co_await show(2);
  co_await gesture("PULLDOWN", 5);
  co_await show(3);
  // Taken before the first throw, as the place the ball is put back to before later ones.
  kept = tball->transform().position();
  // The sign of z picks the side: 5 is the ball the texts call outside, -5 the inside one.
  co_await pitch({130, 28, 5}, "");
  co_await StopBall(tball, rid, 243, 0);
  co_await show(4);
  co_await show(5);
  // A minus sign here is a drag to the right for both viewers: finger 2 moves 75 to the right, and
  // finger 1, seen from the opposite side, 75 to the left.
  co_await gesture("LIGHT", -5);
  co_await gesture("PULLUP", -5);
  // The 0.07 takes the bat out to the outside ball; the inside ball further down is hit with 0.
  // The negative x sends the ball back the way it came.
  co_await swing({-70, 65, -10}, 0.07f);
  co_await wait_seconds(2);
  co_await gesture("LIGHT", 5);
  co_await show(6);
  tball->transform().set_position(kept);
  co_await gesture("PULLDOWN", 5);
  co_await pitch({130, 28, -5}, "");
  co_await StopBall(tball, rid, 240, 0);
  co_await show(7);
  co_await show(8);
  co_await gesture("LIGHT", 5);
  co_await gesture("PULLUP", -5);
  co_await swing({-70, 65, -10}, 0);
  co_await gesture("LIGHT", -5);
  // The one stop by height: the ball is held once it has fallen below -150, while the text about
  // the hole is shown.
  co_await StopBall(tball, rid, -150, 1);
  co_await show(9);
  // The speed is not restored, so from here the ball drops straight down from rest.
  rid->set_use_gravity(true);
  co_await wait_seconds(1);
  co_await show(10);
  co_await wait_seconds(1);
  co_await pitch({130, 28, 5}, "アウトIN");
  co_await StopBall(tball, rid, 240, 0);
  co_await wait_seconds(1);
  // The curve ball is held so it can be seen and then sent on with its own speed, since no one
  // swings at it.
  restore();
  co_await wait_seconds(2);
  tball->transform().set_position(kept);
  co_await pitch({130, 28, -5}, "インOUT");
  co_await StopBall(tball, rid, 240, 0);
  co_await wait_seconds(1);
  restore();
  co_await wait_seconds(2);
  co_await gesture("PULLDOWN", 5);
  tball->transform().set_position(kept);
  co_await pitch({130, 28, 5}, "");
  co_await StopBall(tball, rid, 240, 0);
  co_await gesture("LIGHT", -5);
  co_await gesture("PULLUP", -5);
  // Faster than the 70 and 65 of the ordinary hits and with no z, for the text about the home run.
  co_await swing({-95, 95, 0}, 0.07f);
  co_await show(11);
  co_await gesture("LIGHT", 5);
  co_await wait_seconds(2);
  if (cams) {
    cams->cameraEnable(1, false);
    cams->cameraEnable(0, true);
    cams->cameraEnable(2, true);
  }

  // Pitching: the balls are not stopped any more.
  co_await show(12);
  co_await show(13);
  co_await gesture("PULLDOWN", 5);
  co_await show(14);
  co_await show(15);
  // The sign is the reverse of the batter's drag to the right, so both viewers see this one go
  // left, as the text before it says.
  co_await gesture("LIGHT", 5);
  co_await gesture("PULLUP", -5);
  co_await pitch({130, 28, 5}, "");
  co_await gesture("LIGHT", -5);
  co_await gesture("PULLDOWN", 5);
  co_await show(16);
  co_await show(17);
  // Minus again because finger 1 is seen from the other side: finger 2 gets {-5, 5} a frame, which
  // is up and to the left.
  co_await gesture("LEFTUP", -5);
  co_await gesture("PULLUP", -5);
  // The fast ball has more speed along x and less upward than the slow one, 160 and 16 against 130
  // and 28, so it flies flatter.
  co_await pitch({160, 16, 5.8f}, "");
  co_await gesture("LEFTUP", 5);
  co_await gesture("PULLDOWN", 5);
  co_await show(18);
  co_await show(19);
  co_await gesture("LIGHTUP", 5);
  co_await gesture("PULLUP", -5);
  co_await pitch({130, 28, -5}, "インOUT");
  co_await gesture("LIGHTUP", -5);
  co_await gesture("PULLDOWN", 5);
  co_await show(20);
  co_await gesture("LIGHT", -5);
  co_await gesture("PULLUP", -5);
  co_await pitch({130, 28, -5}, "");
  co_await gesture("LIGHT", 5);
  co_await gesture("PULLDOWN", 5);
  co_await show(21);
  co_await gesture("LIGHTUP", -5);
  // A longer way than the other pulls, 420 instead of 300, so the "PULLDOWN" after the throw needs
  // the same 7 to bring the finger back.
  co_await gesture("PULLUP", -7);
  co_await pitch({160, 16, -5.8f}, "");
  co_await gesture("LIGHTUP", 5);
  co_await gesture("PULLDOWN", 7);
  co_await show(22);
  co_await gesture("LEFTUP", 5);
  co_await gesture("PULLUP", -5);
  co_await pitch({130, 28, 5}, "アウトIN");
  co_await gesture("LEFTUP", -5);
  co_await gesture("PULLDOWN", 5);
  co_await show(23);
  co_await gesture("UP", -5);
  // 30 frames of 26 take the finger 780 away. Neither this nor the drag before it is undone, as no
  // gesture follows.
  co_await gesture("PULLUP", -13);
  // The text for this gesture speaks of a random ball, but the show throws a fixed one.
  co_await pitch({130, 28, 5}, "アウトIN");
  co_await wait_seconds(2);
  co_await show(24);
  co_await show(25);
  // on_pointer_down counts this scene as a two-player one, so its menu offers the same choices,
  // the tutorial included.
  engine().load_scene(kTwoPlayerSceneAfterTutorial);
}

}  // namespace games::baseball
