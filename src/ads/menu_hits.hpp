#pragma once
// Turning pointer hits of main-menu elements back on without undoing the
// one-player mode, which keeps the games without a computer player blind.

namespace platform {
class Object;
}

namespace ads {

// Sets whether the element's image takes pointer hits; "on" leaves the buttons
// of the puzzle, the reflex race and one-shot golf blind while one player plays.
void set_hits(platform::Object* element, bool on);

}  // namespace ads
