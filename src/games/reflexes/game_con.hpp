#pragma once
// The reflex race's controller: draws the plan both boards share when the
// scene starts, and shows the result when the first player finishes.

#include <array>
#include <vector>

#include "games/reflexes/rules.hpp"
#include "platform/core/component.hpp"

namespace platform {
class Object;
}

namespace games::reflexes {

class ReflexesCon;

class GameCon : public platform::Component {
  COMPONENT_CLASS(GameCon)
 public:
  std::array<ReflexesCon*, 2> Scrpt{};
  std::array<platform::Object*, 2> resultTxt{};  // player 1's, player 2's
  std::vector<int> cnt;  // cell of each plan entry
  std::vector<int> num;  // kind of each plan entry
  int S = 0;

  void on_enable() override;
  void on_disable() override;

  platform::Routine _OnEnable();
  platform::Routine ArrowMake();
  platform::Routine _varidad1();
  platform::Routine _varidad2();
  platform::Routine _varidad3();
  // Started by a final button with its player number.
  platform::Routine GameFinish(int pn);

  // The whole plan is drawn.
  bool plan_ready() const { return plan_ready_; }

 private:
  platform::Routine draw_group(int size);
  // Whether `size` more entries from S stay inside the plan.
  bool fits(int size) const;

  bool plan_ready_ = false;
  bool finished_ = false;
};

}  // namespace games::reflexes
