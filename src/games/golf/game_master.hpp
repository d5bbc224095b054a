#pragma once
// Mini golf's controller, on the canvas: the game state of the whole app run
// in static fields, the turn hand-over, the hole change with its summary and,
// after the last hole of a set, the result.

#include <array>
#include <cstdint>

#include "games/golf/mini_golf_rules.hpp"
#include "platform/core/component.hpp"

namespace platform {
class Object;
}

namespace games::golf {

class GameMaster : public platform::Component {
  COMPONENT_CLASS(GameMaster)
 public:
  static int cousNo;
  static uint8_t NowPlayerNo;
  static int Player1ShotNum, Player2ShotNum;
  // Running totals of strokes over par; lower is better.
  static int Player1Score, Player2Score;
  static bool Player1end, Player2end;
  // Par of the current hole, written by the cup.
  static int parshotNum;
  // Strokes over par on the hole just finished, for the honour.
  static int ThisHoleShot1, ThisHoleShot2;

  // The turn objects of each player: 0 the shot pad, 1 the name plate, 2 the
  // turn marker (an image), 3 the camera, 4 the labels "shot" and "score",
  // 5 and 6 the camera sliders.
  std::array<platform::Object*, kPlayerObjects> player1{};
  std::array<platform::Object*, kPlayerObjects> player2{};
  // 0 and 1 the hole summaries (labels "Text2" and "Text3"), 2 the end-of-set panel.
  std::array<platform::Object*, 3> ResultUI{};
  std::array<platform::Object*, kHoles> couse{};
  platform::Object* ball = nullptr;
  platform::Object* ball1 = nullptr;
  // The last-hole banners of the two sides.
  std::array<platform::Object*, 2> holeoutText{};
  platform::Object* lightComponent = nullptr;

  // A new set: strokes, totals, hole-out flags and ThisHoleShot cleared, player 1 to play.
  static void NewSet();
  static int& ShotNum(int player) { return player == 2 ? Player2ShotNum : Player1ShotNum; }
  static int& Score(int player) { return player == 2 ? Player2Score : Player1Score; }
  static bool& End(int player) { return player == 2 ? Player2end : Player1end; }

  void awake() override;

  // Hands the turn on after a shot of ThisPlayerNo; true when both players
  // have holed out and the hole change has started.
  bool ChangePlayer(int ThisPlayerNo);
  void lightVector3(int A);

 private:
  platform::Routine changeCouse();
  platform::Routine changeWaitTime();

  std::array<platform::Object*, kPlayerObjects>& objects_of(int player) { return player == 2 ? player2 : player1; }
  void show_objects(int player, int from, int to, bool on);
  void set_turn_marker(int player, bool on);
  void reset_strokes();
  void set_balls_live(bool on);
  void set_summary_images(bool on);
};

}  // namespace games::golf
