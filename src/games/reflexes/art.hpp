#pragma once
// The reflex race's pictures, drawn as vector shapes: target faces, the
// arrow, the final button and the board's cell grid.

#include "platform/ui/sprite.hpp"

namespace games::reflexes {

// The face of a target kind: a plain disc under the arrow for kinds 0 and 1,
// a coloured tap mark for kinds 2 to 5.
platform::SpriteRef target_face(int kind);
// A bold white arrow pointing down at no turn, so that a turn of 90 degrees
// points right and 270 left.
platform::SpriteRef swipe_arrow();
platform::SpriteRef final_button();
// The board's 25 cell spots on a dark panel, for a board `size` units wide
// with cells `spacing` apart.
platform::SpriteRef cell_grid(float size, float spacing);

}  // namespace games::reflexes
