/*
 * Deals from the decks board 0 has put here, converted by board_values for board 1, or starts this
 * board's own tutorial run.
 */
#include "games/puzzle/block_colors1.hpp"

namespace games::puzzle {

void block_colors1::Enable_blockColorsScript() {
  const Level l = level();
  if (l == Level::nomal || l == Level::hard) {
    hide_tutorial_parts();
    deal(board_values(l, 1, current_deck(l, decks)));
  } else if (l == Level::tutorial) {
    set_tile_hits(false);
    start_routine("tutrial", tutrial());
  }
}

}  // namespace games::puzzle
