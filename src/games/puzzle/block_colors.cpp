/*
 * Enabling this controller starts the chosen level on both boards. For nomal and hard it draws the
 * decks once and shares them with board 1, so both deals come from the same draw. For the tutorial
 * it starts only its own script, which brings in board 1 through tutorial_began.
 */
#include "games/puzzle/block_colors.hpp"

#include "games/puzzle/block_colors1.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/image.hpp"

namespace games::puzzle {

using namespace platform;

void block_colors::on_enable() {
  const Level l = level();
  if (l == Level::nomal || l == Level::hard) {
    hide_tutorial_parts();
    decks = first_deal(l, engine().random());
    if (block_colors1Script) {
      // The copy must come before the call, which deals from these decks.
      block_colors1Script->decks = decks;
      block_colors1Script->Enable_blockColorsScript();
    }
    deal(current_deck(l, decks));
  } else if (l == Level::tutorial) {
    set_tile_hits(false);
    start_routine("tutrial", tutrial());
  }
}

void block_colors::tutorial_began() {
  if (block_colors1Script) block_colors1Script->Enable_blockColorsScript();
}

Routine block_colors::blink_locks() {
  // Eight toggles, 0.25 s apart, bring each lock back to its first state after about 2 s, so both
  // are then switched off explicitly.
  for (int i = 0; i < 8; ++i) {
    for (Image* lock : {unlock1, unlock2})
      if (lock) lock->set_enabled(!lock->enabled());
    co_await wait_seconds(0.25);
  }
  for (Image* lock : {unlock1, unlock2})
    if (lock) lock->set_enabled(false);
}

void block_colors::tutorial_ended() { engine().load_scene("Pazul"); }

}  // namespace games::puzzle
