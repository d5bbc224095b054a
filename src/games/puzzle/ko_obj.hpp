#pragma once
// The puzzle and reflex scenes' menu data: what the start menus show, hide
// and write for the boards (difficulty and match length).

#include <array>
#include <string>
#include <vector>

#include "platform/core/component.hpp"

namespace platform {
class Image;
class Object;
class Text;
}  // namespace platform

namespace games::puzzle {

class ko_obj : public platform::Component {
  COMPONENT_CLASS(ko_obj)
 public:
  std::array<platform::Object*, 2> obj{};
  std::vector<platform::Image*> Image;
  std::vector<platform::Text*> buttonTxt;
  int matchPoint = 0;
  // The two countdown labels, each with its own audio source.
  std::array<platform::Text*, 2> text{};
  platform::Image* BackGround = nullptr;
  platform::Object* ca = nullptr;
  std::array<platform::Object*, 4> bt{};
  std::array<platform::Object*, 2> canvs{};
  std::string Difficulty;
};

}  // namespace games::puzzle
