/*
 * Deactivates the object's parent when pressed; without a parent the press does nothing.
 */
#include "shell/close_window.hpp"

#include "platform/core/object.hpp"

namespace shell {

void closeWindow::on_pointer_down(const platform::PointerEvent&) {
  if (platform::Object* window = object().parent()) window->set_active(false);
}

}  // namespace shell
