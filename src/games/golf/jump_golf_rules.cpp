/*
 * Settles jump golf's questions from arguments alone; no state is kept here, so the caller stores
 * each result and passes it in again. A pad pull becomes a ground velocity through rolling_vector
 * or jump_vector, and upward_speed adds the vertical part. In the match, hole counts balls, while
 * match_check turns a start slot holding kFinished into the phase that ends play.
 */
#include "games/golf/jump_golf_rules.hpp"

#include <string_view>

#include "shell/localized.hpp"

namespace games::golf::jump {

using platform::Vec2;

namespace {

constexpr shell::Localized kLines[6] = {
    {"Use the virtual pad to control the ball.", "ヴァーチャルパッドで球を操作します",
     "Gunakan pad virtual untuk mengontrol bola.", "使用虚拟垫操作球体", "가상 패드에서 공을 조작수 있습니다"},
    {"When you release your finger from the pad,\nit will jump towards the direction of travel.",
     "方向を決めてパッドから\n指を離すとジャンプします",
     "Ketika Anda melepaskan jari Anda dari pad, \nitu akan melompat ke arah perjalanan.", "决定的方向和释放虚拟垫至跳跃",
     "방향을 결정하고 손가락을 떼면 점프"},
    {"If you jump again the moment the ball lands", "ボールが着地した瞬間に\nもう一度ジャンプすると",
     "Jika Anda melompat lagi saat bola mendarat", "球落地的那一刻，\n如果你再次跳跃", "공 착지 한 순간에 다시 점프하면"},
    {"The ball can jump higher than normal.", "ハイジャンプになります", "Bola bisa melompat lebih tinggi dari biasanya.",
     "你可以比平时跳得更高", "높은 점프될 것입니다"},
    {"Use that principle to reach higher places", "ハイジャンプを使って高い所にいってみましょう",
     "Anda dapat menggunakan prinsip itu untuk mencapai tempat yang lebih tinggi", "咱们试试吧",
     "하이 점프를 사용해 높은 곳으로 가고 보겠습니다"},
    {"The first player to put all three balls in the cup is the winner.", "先にカップの中に球を３つ\nいれたほうが勝者です",
     "Pemain pertama yang memasukkan ketiga bola ke dalam cangkir adalah pemenangnya.",
     "获胜者是第一个将三个球放入杯中的人。", "컵에 공을 3 개 넣은 것이 승자입니다"},
};

}  // namespace

std::array<std::string, 10> practice_lines(int language, bool one_player) {
  std::array<std::string, 10> lines;
  // One-player mode stops before the sixth row, the race to three balls; unfilled entries stay
  // empty strings.
  const int count = one_player ? 5 : 6;
  for (int i = 0; i < count; ++i)
    if (auto text = shell::localized(kLines[i], language)) lines[static_cast<size_t>(i)] = std::string(*text);
  return lines;
}

// A quarter turn counter-clockwise at scale 0.3: v = (0, 100) gives (-30, 0) for pad 1 and (30, 0)
// for the other.
Vec2 rolling_vector(bool pad1, Vec2 v) {
  Vec2 r{-0.3f * v.y, 0.3f * v.x};
  return pad1 ? r : -r;
}

Vec2 jump_vector(bool pad1, Vec2 v) {
  Vec2 j = Vec2{-v.y, v.x} * 0.4f;
  return pad1 ? j : -j;
}

float upward_speed(bool high_jump_window, float pull, float half_travel) {
  if (high_jump_window) return 110;
  return pull < half_travel ? 70 : 85;
}

std::optional<int> return_point(uint8_t game_phase, int match_slot, int list_size) {
  int point;
  switch (game_phase) {
    case phase::practice_roll:
    case phase::practice_jump:
    case phase::practice_goal: point = kPracticeStart; break;
    case phase::match: point = match_slot; break;
    default: return std::nullopt;
  }
  // A slot holding kFinished (50) fails here while the list has at most 50 entries, so a finished
  // ball gets no start point.
  if (point < 0 || point >= list_size) return std::nullopt;
  return point;
}

Holed hole(int holed_before) {
  int holed = holed_before + 1;
  if (holed >= kBallsToWin) return {0, true};
  return {holed, false};
}

uint8_t match_check(uint8_t game_phase, int start1, int start2) {
  // Other phases pass through unchanged, so a later check cannot overwrite a recorded finish.
  if (game_phase != phase::match) return game_phase;
  uint8_t next = game_phase;
  if (start1 == kFinished) next = phase::player1_finished;
  if (start2 == kFinished) next = phase::player2_finished;
  return next;
}

bool replaces_best(bool stored, float best, float run) { return !stored || run < best; }

}  // namespace games::golf::jump
