/*
 * Copies the stored language into Langini::Lang, then moves the marker. Without a stored key both
 * stay unchanged; a code without a position moves nothing.
 */
#include "shell/on_enable_lang.hpp"

#include "platform/core/object.hpp"
#include "platform/services/preferences.hpp"
#include "shell/langini.hpp"
#include "shell/language_table.hpp"

namespace shell {

void OnEnableLang::on_enable() {
  if (!platform::prefs().has_key("Lang_ini")) return;
  Langini::Lang = platform::prefs().get_int("Lang_ini");
  if (auto at = marker_position(Langini::Lang); at && A) A->transform().set_local_position({at->x, at->y, 0});
}

}  // namespace shell
