#pragma once
// On the basket's scoring trigger: counts the baskets of each side, moves the
// phase to the sweep and to a win, parks the ball and shows the scores.

#include <vector>

#include "platform/core/component.hpp"

namespace platform {
class Text;
}

namespace games::tennis {

class pointcount : public platform::Component {
  COMPONENT_CLASS(pointcount)
 public:
  // 0 and 1 pop in with a new score of "Sphere" and "Sphere1"; 2 shows the
  // "Sphere1" count, 3 the "Sphere" count.
  std::vector<platform::Text*> TXT;

  void on_trigger_enter(platform::Collider& other) override;

 private:
  void show(size_t label, int value, bool pop);
};

}  // namespace games::tennis
