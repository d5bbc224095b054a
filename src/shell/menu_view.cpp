/*
 * Passes its own enabling and disabling on to the canvas, if one is set.
 */
#include "shell/menu_view.hpp"

#include "platform/ui/canvas.hpp"

namespace shell {

void menuView::on_enable() {
  if (canvas) canvas->set_enabled(true);
}

void menuView::on_disable() {
  if (canvas) canvas->set_enabled(false);
}

}  // namespace shell
