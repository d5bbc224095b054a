/*
 * Takes the rating from the star's own object name, recolours its siblings and hands the count to
 * the Done button. The colour of the tapped star is the only record of whether it was lit.
 */
#include "shell/star_toch.hpp"

#include <string>

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/star_done.hpp"

namespace shell {

using namespace platform;

void starToch::on_pointer_down(const PointerEvent&) {
  const std::string& name = object().name();
  Object* prompt = object().parent();
  if (!prompt || name.size() != 1 || name[0] < '1' || name[0] > '5') {
    log_warning("starToch: \"", name, "\" is not a star of a prompt");
    return;
  }
  int n = name[0] - '0';
  auto star = [&](int i) {
    Object* o = prompt->find_child(std::to_string(i));
    return o ? o->get_component<Image>() : nullptr;
  };
  Image* own = object().get_component<Image>();
  // A tap on an unlit 3 lights 1 to 3; a tap on a lit 3 keeps those and unlights 4 and 5. Either
  // way the count becomes 3.
  bool lit = own && own->color == kLit;
  for (int i = lit ? n + 1 : 1; i <= (lit ? 5 : n); ++i)
    if (Image* s = star(i)) s->color = lit ? kUnlit : kLit;

  Object* done = prompt->find_child("Done");
  if (auto* confirm = done ? done->get_component<starDone>() : nullptr) confirm->st = name;
  else log_warning("starToch: no Done button beside the stars");
  // Done switched its own taps off when it was enabled, so it can be pressed only after this.
  if (auto* image = done ? done->get_component<Image>() : nullptr) image->raycast_target = true;
  Object* label = prompt->find_child("Text3");
  if (auto* text = label ? label->get_component<Text>() : nullptr) text->text = "星 " + name + " でよろしいですか？ ";
}

}  // namespace shell
