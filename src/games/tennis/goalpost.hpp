#pragma once
// On the basket of basket tennis: runs the match. Shows the rules, serves the
// six balls in mirrored pairs (i toward "play2", i + 3 toward "play1"), sweeps
// the basket once a side has 10 baskets, shows the result at the end of a
// sweep pause after a side reached 15 and reloads the scene. Starts the
// scripted tutorial instead when the menu chose it.

#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace platform {
class Rigidbody;
class Text;
class Transform;
}  // namespace platform

namespace games::tennis {

class tenis2CPU;

class GOALPOST : public platform::Component {
  COMPONENT_CLASS(GOALPOST)
 public:
  static constexpr int kBalls = 6;

  std::vector<platform::Object*> ball;
  // Filled from `ball` as each pair is served.
  std::vector<platform::Rigidbody*> ballRid = std::vector<platform::Rigidbody*>(kBalls, nullptr);
  platform::Vec3 startpos, startpos1;
  tenis2CPU* CPU = nullptr;
  // The serve: items 0 and 1 as set, item 2 the pair's lateral speed.
  std::vector<float> D;
  // The result panels; items 2 ("play2"'s) and 3 ("play1"'s) carry the result labels.
  std::vector<platform::Transform*> image;
  // 0 and 1: the rules, one per player; 2 and 3: the tutorial's lines.
  std::vector<platform::Text*> TXT;
  platform::Object* canvs = nullptr;

  void start() override;

  platform::Routine updateCorutin();
  platform::Routine updateMoveGoalpost();
  platform::Routine result();
  platform::Routine tutorial();

 private:
  platform::Text* label(size_t index) const;
  void write_labels(size_t first, std::string_view text);
  static void launch_ball(platform::Object* b, platform::Rigidbody* body, platform::Vec3 at, platform::Vec3 velocity);
  void take_bodies(int pair);
  // Shows and launches the pair from the two points; none when D cannot say how.
  void serve(int pair, platform::Vec3 from, platform::Vec3 from1, float lateral);
  platform::Vec3 child_position(const char* name) const;
  // Waits up to that many tenths of a second, while the basket stands still.
  platform::Routine wait_while_still(int tenths);
  platform::Object* ball_at(int index) const;
  bool told_short_serve_ = false;
};

}  // namespace games::tennis
