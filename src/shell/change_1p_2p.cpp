/*
 * Flips the shared mode flag on a press and redraws the switch, the game buttons and their
 * captions from it, on enabling too.
 */
#include "shell/change_1p_2p.hpp"

#include "platform/core/object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/langini.hpp"
#include "shell/localized.hpp"
#include "shell/variable.hpp"

namespace shell {

using namespace platform;

void change1P2P::on_enable() { show(variable::VSCOM); }

void change1P2P::on_pointer_down(const PointerEvent&) {
  variable::VSCOM = !variable::VSCOM;
  show(variable::VSCOM);
}

void change1P2P::show(bool one_player) {
  for (Image* game : {pazzlu, Reflexes, OnshotGolf})
    if (game) game->raycast_target = !one_player;
  // Read at each show, so a new language reaches these captions from here only at the next
  // enabling or press.
  int lang = Langini::Lang;
  auto caption = [&](Text* label, std::string_view ja, std::string_view en) {
    if (label) label->text = one_player ? "×" : std::string(ja_or_en(lang, ja, en));
  };
  caption(txt, "パズル", "Puzzle");
  caption(txt2, "反射神経", "Reflexes");
  caption(txt3, "ミニゴルフ", "MiniGolf");
  // Only x and y come from the constants; z is kept.
  Vec2 knob = one_player ? kOnePlayer : kTwoPlayers;
  transform().set_local_position({knob.x, knob.y, transform().local_position().z});
}

}  // namespace shell
