/*
 * Scores a ball entering the basket, told apart by object name, then parks it and refreshes the
 * labels from the shared counters.
 */
#include "games/tennis/pointcount.hpp"

#include <string>

#include "games/tennis/ball_initialize.hpp"
#include "games/tennis/basket_rules.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/ui/text.hpp"
#include "shell/ui_kit.hpp"
#include "shell/variable.hpp"

namespace games::tennis {

using namespace platform;
using shell::variable;

void pointcount::show(size_t label, int value, bool pop) {
  Text* text = label < TXT.size() ? TXT[label] : nullptr;
  if (!text) return;
  text->text = std::to_string(value);
  if (pop) shell::slide_in(&text->object());
}

void pointcount::on_trigger_enter(Collider& other) {
  const std::string& name = other.object().name();
  if (name != "Sphere" && name != "Sphere1") return;
  basket::Side side = name == "Sphere" ? basket::sphere : basket::sphere1;
  // A basket that count_basket refuses ends here: the ball is not parked and no label changes.
  if (!basket::count_basket(side, variable::GameStart, variable::GamePoint)) return;
  if (auto* park = other.object().get_component<BallInitialize>()) park->Initialize();
  int sphere = variable::GamePoint[basket::sphere], sphere1 = variable::GamePoint[basket::sphere1];
  if (side == basket::sphere) {
    // With "Sphere" at 4 and "Sphere1" at 2, labels 0 and 3 show 4 and label 1 shows 2; only label
    // 0 pops, and label 2 is untouched.
    show(0, sphere, true);
    show(1, sphere1, false);
  } else {
    show(2, sphere1, false);
    show(1, sphere1, true);
  }
  show(3, sphere, false);
}

}  // namespace games::tennis
