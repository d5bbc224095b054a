/*
 * On pointer down, plays the parent object's AudioSource if there is one, then asks the engine to
 * load the scene strg.
 */
#include "games/speed/card_game_button.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"

namespace games::speed {

using namespace platform;

void cardGameButton::on_pointer_down(const PointerEvent&) {
  if (Object* parent = object().parent())
    if (auto* click = parent->get_component<AudioSource>()) click->play();
  engine().load_scene(strg);
}

}  // namespace games::speed
