#pragma once
// A player's board sequencer: runs the waves of the shared plan on the
// board's five target buttons, then arms the final button.

#include <array>
#include <vector>

#include "games/reflexes/rules.hpp"
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace games::reflexes {

class GameCon;
class ReflexesButton;
class ReflexesFinal;

class ReflexesCon : public platform::Component {
  COMPONENT_CLASS(ReflexesCon)
 public:
  std::array<ReflexesButton*, 5> Bottun{};
  ReflexesFinal* BottunFinal = nullptr;
  std::array<platform::Vec2, kCellCount> zahyou{};
  std::vector<int> cnt;
  int NUM = 0;
  GameCon* scrpt = nullptr;

  void start() override;

  platform::Routine GameStart();
  platform::Routine GameFinish();

  platform::Routine session1();
  platform::Routine session2();
  platform::Routine session3();
  platform::Routine session4();

 private:
  // Shows the next `count` plan entries on buttons 0.. and waits until all are cleared.
  platform::Routine wave(int count);
  // Waits until buttons first..last are all cleared, then two frames more.
  platform::Routine until_cleared(int first, int last);
  void show(int button, int entry);
};

}  // namespace games::reflexes
