/*
 * Sets the raycast flag on the element's Image; an element without an Image is left as it is.
 */
#include "games/puzzle/image_hits.hpp"

#include "platform/core/object.hpp"
#include "platform/ui/image.hpp"

namespace games::puzzle {

void set_image_hits(platform::Object* element, bool on) {
  if (auto* image = element ? element->get_component<platform::Image>() : nullptr) image->raycast_target = on;
}

}  // namespace games::puzzle
