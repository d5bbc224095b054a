#pragma once
// The jump-golf controller: waits for the start menu's choice, runs the
// practice (rolling, jumping, the high jump to the practice goal; both skip
// buttons cut it short), the countdown and the match, then shows the result
// and reloads the scene. Two players race to hole three balls ("GameCon");
// one player plays against the clock for the best time ("Vscon").
//
// Index 1 of Text, panel and resultText faces player 1 ("Sphere1", pad 0,
// skip button 0); index 0 faces player 2.

#include <array>
#include <cstdint>
#include <string>

#include "platform/core/component.hpp"

namespace platform {
class AudioSource;
class Image;
class Object;
class Rigidbody;
class Text;
}  // namespace platform

namespace games::golf {

class JumpGolfCon : public platform::Component {
  COMPONENT_CLASS(JumpGolfCon)
 public:
  std::array<platform::Rigidbody*, 2> Ball{};
  std::array<platform::Object*, 2> panel{};
  std::array<platform::Text*, 2> Text{};
  std::array<platform::Image*, 2> joystick{};  // the knobs, each on its pad (with the ring)
  std::array<platform::Text*, 2> resultText{};
  std::array<platform::Object*, 2> practiceSkip{};
  platform::AudioSource* Aud = nullptr;
  float Hiscore = 0;
  platform::Text* timeText = nullptr;

  void start() override;

  platform::Routine GameCon();
  platform::Routine Vscon();
  // The practice steps, each with its own 5-second timer.
  platform::Routine A();
  platform::Routine B();
  platform::Routine C();
  platform::Routine D();
  platform::Routine wait();

 private:
  platform::Routine practice();
  // From phase `from` to `to` once its own timer passes 5 s; a skip ends it at once.
  platform::Routine timed_step(uint8_t from, uint8_t to);
  // The flags that end the practice: both, or player 1's alone in one-player mode.
  bool skipped() const;
  bool skip_flag(int i) const;
  void say(const std::string& line);  // on the playing sides' labels
  void ready_if_skipped();
  // The playing sides' pads, or one pad, take pointer hits or not.
  void pads(bool take_hits);
  void pad(int i, bool take_hits);
  // The playing balls' gravity, and their drag unless negative.
  void balls(bool gravity, float drag = -1);
  void play();
  // The result panels' "Image" slide in, without their picture for one player.
  void show_result_images(bool picture);

  std::array<std::string, 10> lines_{};
  double start_time_ = 0;
};

}  // namespace games::golf
