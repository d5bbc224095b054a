#pragma once
// The golf games' counters, `variable.GamePoint`, by slot. The array's length
// is whatever the last start menu or component made it, so a slot outside it
// reads 0 and takes no write.

namespace games::golf {

int game_point(int slot);
void set_game_point(int slot, int value);
void add_game_point(int slot, int by);

}  // namespace games::golf
