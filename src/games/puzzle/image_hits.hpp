#pragma once
// Switches an element's pointer hits: the menus turn their buttons blind
// after the first press, the boards their tiles during the tutorial.

namespace platform {
class Object;
}

namespace games::puzzle {

// The element's image takes pointer hits, or not; nothing for a null object.
void set_image_hits(platform::Object* element, bool on);

}  // namespace games::puzzle
