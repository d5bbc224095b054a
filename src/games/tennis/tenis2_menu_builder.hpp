#pragma once
// Builds the start menu of tenis2Menu on a canvas, for any scene that carries
// it: the whole menu "Menu" (slides out), its "Panel" with the title "Text"
// and the buttons "button0", "button1" and "button3". The scene adds its own
// panel children ("TextJumpGolf", "cousePointer") and the finger pointers
// "fingar1" and "fingar2" on the canvas.

#include <string>

#include "platform/ui/color.hpp"

namespace platform {
class Object;
class Text;
}  // namespace platform

namespace games::tennis {

struct Tenis2MenuLook {
  std::string title;
  platform::Color button{0.2f, 0.55f, 0.95f, 1};
};

struct Tenis2MenuParts {
  platform::Object* menu;
  platform::Object* panel;
  platform::Text* title;
};

Tenis2MenuParts add_tenis2_menu(platform::Object& canvas, const Tenis2MenuLook& look);

}  // namespace games::tennis
