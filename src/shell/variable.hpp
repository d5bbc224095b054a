#pragma once
// The state every game, start menu and the shell share across scene loads.
// Process-wide statics only: placed `variable` components are inert, and
// nothing persists it (every launch starts from these values).

#include <cstdint>
#include <vector>

#include "platform/core/component.hpp"

namespace shell {

class variable : public platform::Component {
  COMPONENT_CLASS(variable)
 public:
  // Kart race: laps to win (2 or 3), or the tutorial's stage marker (20, 21).
  inline static int MatchPoint = 0;
  // Kart race: the course (1 or 2). Baseball: the side that pitches first.
  inline static int CouseNo = 0;
  // The running game's phase; each game defines its values.
  inline static uint8_t GameStart = 0;
  // The running game's counters; empty until a start menu allocates them.
  inline static std::vector<int> GamePoint;
  // One player against the computer.
  inline static bool VSCOM = false;
  // The pause window is open and the time scale is 0.
  inline static bool TIMESTOP = false;
  // The Speed card game's tutorial is running.
  inline static bool tutorialOn = false;
};

}  // namespace shell
