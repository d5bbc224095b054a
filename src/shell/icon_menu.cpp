/*
 * Passes its own object to the shared slide-in once, at start.
 */
#include "shell/icon_menu.hpp"

#include "shell/ui_kit.hpp"

namespace shell {

void iconMenu::start() { slide_in(&object()); }

}  // namespace shell
