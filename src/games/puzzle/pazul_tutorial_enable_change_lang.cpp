/*
 * Replaces the label's text on enable when the stored language code has a rule text here.
 */
#include "games/puzzle/pazul_tutorial_enable_change_lang.hpp"

#include "platform/core/object.hpp"
#include "platform/services/preferences.hpp"
#include "platform/ui/text.hpp"

namespace games::puzzle {

using namespace platform;

namespace {

// A null result means there is no text for the code, for example 3, and on_enable then leaves the
// label alone.
const char* rule_text(int code) {
  switch (code) {
    case 0: return "★　Rule　★\n Let's move the blocks \n  and align the colors";
    case 1: return "★　ルール　★\nブロックをスライドさせて\n相手よりも先に色を揃えよう";
    case 2: return "★　Aturan　★\nSeret balok untuk bergerak dan memecahkan teka-teki";
    case 5: return "★　규칙   ★ \n 블록을 밀어 \n 상대보다 먼저 색을 가지런 히합시다.";
    default: return nullptr;
  }
}

}  // namespace

void pazulTutorialEnableChangeLang::on_enable() {
  // With no stored code the scene's text stays.
  if (!prefs().has_key("Lang_ini")) return;
  const char* text = rule_text(prefs().get_int("Lang_ini"));
  if (auto* label = object().get_component<Text>(); label && text) label->text = text;
}

}  // namespace games::puzzle
