#pragma once
// The reflex race's scripted demonstration: two hands, one per half, show a
// tap, three taps, a swipe and the final button's ten taps; then the scene
// reloads. Every wait is in real time, so it runs on while paused.

#include <array>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace platform {
class Image;
class Object;
class Text;
}  // namespace platform

namespace games::reflexes {

class Reflexstutorial : public platform::Component {
  COMPONENT_CLASS(Reflexstutorial)
 public:
  std::array<platform::Text*, 2> txt{};
  std::array<platform::Image*, 2> finger{};  // board 0's half, board 1's half
  // Paired 0 with 3, 1 with 4, 2 with 5; one of each pair per half.
  std::array<platform::Object*, 6> Button{};
  std::array<platform::Object*, 2> FinalButton{};

  platform::Routine tutorial();

  void ButtonCreate(int srialNo, platform::Vec2 pos, int Arrow);
  platform::Routine ButtonFadeOut(std::vector<int> srialNo);
  void ArrowFade(int srialNo);

 private:
  void show_caption(const std::string& caption);
  void tap_pose(float n);
  // Moves both hands, board 1's the opposite way, `times` times with a 0.02 s wait after each.
  platform::Routine move_hands(int times, platform::Vec2 by);
  // Both hands press for 0.5 s and lift.
  platform::Routine tap();
  // Starts ButtonFadeOut over the pair of buttons a and b.
  platform::RoutineRef fade_out(int a, int b);
};

}  // namespace games::reflexes
