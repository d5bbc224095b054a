#include "shell/langini.hpp"

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/state_registry.hpp"
#include "platform/services/preferences.hpp"
#include "platform/ui/text.hpp"
#include "shell/anim_on_enable.hpp"
#include "shell/language_table.hpp"

namespace shell {

using namespace platform;

namespace {

// "Menu1" beside the window: a child of the button's great-grandparent.
animOnEnable* menu_captions(Object& language_button) {
  Object* o = &language_button;
  // Stops early at null if there are fewer than three ancestors.
  for (int up = 0; up < 3 && o; ++up) o = o->parent();
  Object* menu = o ? o->find_child("Menu1") : nullptr;
  return menu ? menu->get_component<animOnEnable>() : nullptr;
}

}  // namespace

void Langini::on_pointer_down(const PointerEvent&) {
  auto choice = language_button(object().name());
  if (!choice) {
    log_warning("Langini: \"", object().name(), "\" is not a language button");
    return;
  }
  if (txt) txt->text = std::string(choice->shown_name);
  if (A) A->transform().set_local_position({transform().local_position().x, choice->marker_row_y, 0});
  if (prefs().has_key("Lang_ini")) prefs().set_int("Lang_ini", choice->stored_code);
  Lang = choice->stored_code;
  if (animOnEnable* captions = menu_captions(object())) {
    // The game buttons keep their captions for some choices; the menu's own follow every one.
    if (choice->relabels_menu) captions->langChange(Lang);
    else captions->own_captions(Lang);
  } else {
    log_warning("Langini: no Menu1 captions to relabel");
  }
  prefs().save();
}

}  // namespace shell

namespace shell {
REGISTER_STATE("Langini.Lang", Langini::Lang);
}  // namespace shell
