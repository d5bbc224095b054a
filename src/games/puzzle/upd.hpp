#pragma once
// The lock image over a goal tile: gone while the board shows a completed
// pattern, back once the pattern has stayed broken for 2 s.

#include <string>

#include "platform/core/component.hpp"

namespace games::puzzle {

class upd : public platform::Component {
  COMPONENT_CLASS(upd)
 public:
  std::string N;  // the board's name, "Canvas0" or "Canvas1"

  void start() override;
  void update() override;

 private:
  // "wait" for board 0, "wait1" for board 1.
  const char* timer_name() const;
  bool unlocked() const;
  platform::Routine relock();
};

}  // namespace games::puzzle
