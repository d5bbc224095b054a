#pragma once
// The start and finish line: a kart that has passed every checkpoint in order
// completes a lap here; the first to reach the match point wins, both halves
// show the result, and 6 s later the first course loads again.

#include <string>

#include "platform/core/component.hpp"

namespace platform {
class Object;
class Text;
}  // namespace platform

namespace games::racing {

class couse1;

class golflag : public platform::Component {
  COMPONENT_CLASS(golflag)
 public:
  couse1* script = nullptr;  // the parent's, taken before the first frame
  platform::Text* TXT1 = nullptr;
  platform::Object* PANEL1 = nullptr;
  platform::Text* TXT2 = nullptr;
  platform::Object* PANEL2 = nullptr;
  std::string GOALKEY;

  void start() override;
  void on_trigger_enter(platform::Collider& other) override;

  platform::Routine afterGoal();

 private:
  void write_panels();
  void show_result(bool second_kart_finished);
};

}  // namespace games::racing
