/*
 * Pure functions of their arguments and the constants: callers keep the counters, the clock and
 * the frame number and pass them in. The entry number from explanation_entry indexes the array
 * built by explanation_texts, and aim_dot and putt_velocity turn the same pull into the same
 * direction, so the dots show where the ball will go.
 */
#include "games/golf/one_shot_golf_rules.hpp"

#include "shell/localized.hpp"

namespace games::golf::one_shot {

using platform::Vec2;
using platform::Vec3;

namespace {

constexpr shell::Localized kTexts[5] = {
    {"tutorial", "チュートリアル", "tutorial", "教程", "tutorial"},
    {"A game where you compete for the \ntotal score of four different courses", "4種類のコースの\n合計スコアを競います",
     "Bersaing untuk skor total 4 kursus yang berbeda", "争夺4门不同课程的总分", "4 가지 코스의 합계 점수를 겨룹니다"},
    {"You can hit the ball \n3 times per course", "1つのコースの\n持ち球は3個です", "Anda dapat memukul bola \n3 kali per kursus",
     "1个课程有 3个球", "하나의 코스 소유 구 3 개입니다"},
    {"Let's put it in the \ncup with one shot", "ワンショットで\nカップに入れましょう", "Gunakan pengontrol untuk membidik,",
     "将球放入杯中", "원샷으로 \n 컵에 넣 읍시다"},
    {"Control and aim the virtual pad.\nPutting is done by releasing \nyour finger from the virtual pad.",
     "ヴァーチャルパッドで\n狙いを定めて\n指を離すとショットします",
     "Dari pengontrol Saat Anda melepaskan\njari Anda, bola menggelinding ke arah sasaran.", "使用虚拟垫到\n瞄准和\n松开手指到拍",
     "가상 패드에서 \n의 방향을 결정 \n에 손가락을 떼면 볼이 굴러갑니다"},
};

constexpr float kDotReach[3] = {3, 5.5f, 8};

// Shortens v to length without turning it. A shorter v, zero included, comes back unchanged and is
// never divided by its own length.
Vec3 clamped(Vec3 v, float length) {
  const float l = v.length();
  return l > length ? v * (length / l) : v;
}

}  // namespace

std::array<std::string, 6> explanation_texts(int language) {
  std::array<std::string, 6> texts;
  for (int i = 0; i < 5; ++i)
    if (auto text = shell::localized(kTexts[i], language)) texts[static_cast<size_t>(i) + 1] = std::string(*text);
  return texts;
}

int explanation_entry(double elapsed) {
  // The latest limit is tested first, and each limit is strict: exactly 5 s still gives entry 1,
  // and 25 s still gives entry 5.
  if (elapsed > kExplanationSeconds) return 0;
  if (elapsed > 20) return 5;
  if (elapsed > 15) return 4;
  if (elapsed > 10) return 3;
  if (elapsed > 5) return 2;
  return 1;
}

bool used_up(int used) { return used >= kBallsPerCourse; }

bool course_over(int used1, int used2) { return used_up(used1) && used_up(used2); }

Captions result_captions(int points1, int points2) {
  if (points1 == points2) return {"DRAW", "DRAW"};
  if (points1 < points2) return {"LOSE", std::nullopt};
  return {std::nullopt, "LOSE"};
}

Vec3 aim_dot(bool player1, Vec2 v, int dot) {
  // Player 1's pull (30, 40) becomes (40, 0, -30), 50 long, so dot 0 is cut to (2.4, 0, -1.8).
  const Vec3 along = player1 ? Vec3{v.y, 0, -v.x} : Vec3{-v.y, 0, v.x};
  return clamped(along, kDotReach[dot < 0 ? 0 : dot > 2 ? 2 : dot]);
}

Vec3 putt_velocity(bool player1, Vec2 v, float scale_power) {
  const Vec3 putt = Vec3{0.4f * v.y, 0, -0.4f * v.x} * (scale_power * 4);
  return player1 ? putt : -putt;
}

float sink_step(int frame) {
  if (frame < 25) return 0.2f;
  if (frame < 35) return 0.5f;
  return 1;
}

// Mirrors the frame number: frame 0 reads sink step 114, which is 1, and frame 114 reads step 0,
// which is 0.2.
float rise_step(int frame) { return sink_step(kCourseMoveFrames - 1 - frame); }

}  // namespace games::golf::one_shot
