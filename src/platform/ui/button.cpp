#include "platform/ui/button.hpp"

namespace platform {

void Button::invoke() {
  // A listener may add or remove listeners; this click calls the ones it started with.
  auto listeners = on_click;
  for (auto& listener : listeners)
    if (listener) listener();
}

void Button::on_pointer_click(const PointerEvent&) {
  if (interactable) invoke();
}

}  // namespace platform
