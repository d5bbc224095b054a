/*
 * Turns one press into a fixed sequence: taps closed, caption hidden, click, fade, countdown,
 * panel gone.
 */
#include "games/speed/speed_game_start.hpp"

#include "games/speed/card52.hpp"
#include "games/speed/panel_fade.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/object.hpp"

namespace games::speed {

using namespace platform;

void speedGameStart::on_pointer_down(const PointerEvent&) {
  Object* panel = object().parent();
  if (!panel) return;
  close_panel_buttons(*panel);
  if (Object* caption = panel->find_child("Text")) caption->set_active(false);
  if (auto* click = panel->get_component<AudioSource>()) click->play();
  start_routine("GameStart", GameStart());
}

Routine speedGameStart::GameStart() {
  co_await start_routine("fadeanim", fadeanim());
  // Runs on the table and is not awaited, so the countdown does not depend on this button. Hiding
  // the panel comes last because this routine's own object lies under it.
  if (scrpt) scrpt->start_routine("coroutinUpdate", scrpt->coroutinUpdate());
  object().parent()->set_active(false);
}

Routine speedGameStart::fadeanim() { return panel_fade(*object().parent(), kStartFade); }

}  // namespace games::speed
