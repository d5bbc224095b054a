/*
 * Ends the name entry on press, leaving the stored name as it is.
 */
#include "games/baseball/button_enter.hpp"

#include "games/baseball/input_field_scrpt.hpp"

namespace games::baseball {

void buttonEnter::on_pointer_down(const platform::PointerEvent&) {
  if (scrp) scrp->inputEnd = true;
}

}  // namespace games::baseball
