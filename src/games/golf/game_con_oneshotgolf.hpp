#pragma once
// The one-shot-golf controller: once the start menu has chosen, it shows the
// explanation (both skip buttons, or 25 s, end it), lets both players putt
// their three balls on each course, puts used and holed balls back on the
// tee, sinks each finished course and raises the next, and after the fourth
// shows who won and returns to the main menu.

#include <array>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace platform {
class Image;
class Object;
class Text;
class Transform;
}  // namespace platform

namespace games::golf {

class OnshotgolfCol;
class Skip;

class GameConOneshotgolf : public platform::Component {
  COMPONENT_CLASS(GameConOneshotgolf)
 public:
  platform::Object* Ball1 = nullptr;
  platform::Object* Ball2 = nullptr;
  platform::Object* shadow1 = nullptr;
  platform::Object* shadow2 = nullptr;
  std::vector<platform::Vec3> Ballpos;  // each course's tee
  std::array<platform::Transform*, 4> couse{};
  int CouseNo = 0;
  platform::Object* Panel1 = nullptr;
  platform::Object* Panel2 = nullptr;
  std::array<platform::Image*, 2> JoyStick{};

  void start() override;

  platform::Routine Upd();

 private:
  struct Side {
    platform::Object* ball;
    platform::Object* shadow;
    OnshotgolfCol* col;
    int tee_layer;
    int ready_slot;
    int used_slot;
    double hold;  // before a ball put back on the tee drops onto it
    platform::Image* pad;
  };
  Side side(int player) const;
  platform::Routine course_play();
  platform::Routine replace(int player);
  platform::Routine move_course(platform::Transform* course, bool sinking);
  // Both balls on the current course's tee, shown, with their tee layers.
  void to_tee();
  void say(const std::string& text);
  void show_points();
  void arm_ready_balls();
  void balls_play();
  Skip* skip(platform::Object* panel) const;
  platform::Text* label(platform::Object* panel, const char* name) const;
  void show_result();
};

}  // namespace games::golf
