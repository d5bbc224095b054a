#pragma once
// The tutorial button "2" of the start panel: a scripted demonstration on the
// real table. Explains the rules in the current language, lays out
// demonstration cards and moves two fingers and four pairs of cards onto the
// piles, then reloads the scene. Its moves wait while paused; its plain
// waits are real seconds.

#include <array>
#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/ui/pointer_events.hpp"

namespace platform {
class Image;
class Object;
class Text;
}  // namespace platform

namespace games::speed {

class card52;

class SpeedTutorialStart : public platform::Component, public platform::PointerDownHandler {
  COMPONENT_CLASS(SpeedTutorialStart)
 public:
  // [0] player 1's finger, [1] player 2's.
  std::array<platform::Image*, 2> finger{};
  // One explanation label per player; both show the same text.
  std::array<platform::Text*, 2> TutorialText{};

  void on_pointer_down(const platform::PointerEvent& event) override;
  platform::Routine TutorialStart();
  platform::Routine fadeanim();
  platform::Routine Imagefade(platform::Image* A);
  platform::Routine Flicker(std::vector<platform::Object*> A);
  void textUpdate(std::string_view A);
  platform::Routine tutorial1();

 private:
  // Steps of 10 on the counter, one every 0.02 s of real time. Player 1's
  // finger moves by `step`, player 2's by its mirror; with `landing_rank`
  // the pair moves along and lands on the piles from counter 110 on.
  platform::Routine move_fingers(int steps, platform::Vec2 step, int landing_rank = 0);
  void land_or_carry(int counter, platform::Vec2 step, int rank);
  void press(bool down);
  void take_pair(int slot);
  std::vector<platform::Object*> cards(std::initializer_list<int> indices) const;

  std::array<std::string_view, 7> texts_{};
  card52* table_ = nullptr;
  int pair_ = 0;  // player 1's slot; player 2's is pair_ + 4
  std::array<platform::Vec3, 2> pair_home_{};
};

}  // namespace games::speed
