#include "games/sticks/target.hpp"

#include <string>

#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/physics2d/collider_2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/text.hpp"

namespace games::sticks {

using namespace platform;

namespace {
constexpr uint8_t kWinningScore = 6;  // 1 + five hits
}

// The trigger goes with the picture: a hidden target cannot be hit.
void target::show(bool on) {
  if (render) render->set_enabled(on);
  if (coll) coll->set_enabled(on);
}

// A stored list shorter than five is drawn from within its length; an empty one leaves the target where it is.
void target::move_to_random_place() {
  if (pos.empty()) return;
  const int r = engine().random().range(0, static_cast<int>(pos.size()));
  transform().set_position({pos[r], 0, 0});
}

void target::label(int player, const std::string& text) {
  Object* o = canvs_text[player];
  if (Text* t = o ? o->get_component<Text>() : nullptr) t->text = text;
}

void target::start() {
  show(false);
  move_to_random_place();
  start_routine("coroutinUpdate", coroutinUpdate());
}

Routine target::coroutinUpdate() {
  co_await wait_seconds(engine().random().range(1.0f, 2.0f));
  move_to_random_place();
  show(true);
  co_await wait_while([this] { return render && render->enabled(); });
  if (Score[0] == kWinningScore) {
    label(0, "WIN");
    label(1, "LOSE");
  } else if (Score[1] == kWinningScore) {
    label(0, "LOSE");
    label(1, "WIN");
  } else {
    start_routine("coroutinUpdate", coroutinUpdate());
  }
}

void target::on_trigger_enter_2d(Collider2D& other) {
  show(false);
  Object& shot = other.object();
  shot.set_active(false);
  const int player = shot.name() == "bullet1" ? 0 : shot.name() == "bullet2" ? 1 : -1;
  if (player < 0) return;
  label(player, std::to_string(Score[player]));
  ++Score[player];
}

}  // namespace games::sticks
