/*
 * Fills a label from the stored records at start, or creates the records when there are none yet,
 * then slides the label in.
 */
#include "games/baseball/hi_score.hpp"

#include "games/baseball/rules.hpp"
#include "platform/core/object.hpp"
#include "platform/core/state_registry.hpp"
#include "platform/services/preferences.hpp"
#include "platform/tween/ui_animation.hpp"
#include "platform/ui/text.hpp"

namespace games::baseball {

using namespace platform;

REGISTER_STATE("HIscore.HOMERUN", HIscore::HOMERUN);
REGISTER_STATE("HIscore.HIT", HIscore::HIT);
REGISTER_STATE("HIscore.SANSIN", HIscore::SANSIN);

void HIscore::start() {
  Preferences& p = prefs();
  const auto& kinds = record_kinds();
  // The first key stands for the whole set, so all kinds must be written together. The label that
  // creates them keeps its scene text; one that starts later finds the key and reads the zeros.
  if (p.has_key(kinds[0].key)) {
    StoredRecords r{p.get_int(kinds[0].key), p.get_int(kinds[1].key), p.get_int(kinds[2].key),
                    p.get_string(kinds[0].name_key), p.get_string(kinds[1].name_key), p.get_string(kinds[2].name_key)};
    Text* label = object().get_component<Text>();
    // An object name without a board text leaves the label unchanged.
    if (auto text = board_text(object().name(), r); text && label) label->text = *text;
  } else {
    for (const RecordKind& k : kinds) {
      p.set_int(k.key, 0);
      p.set_string(k.name_key, kNoName);
    }
    p.save();
  }
  if (auto* slide = object().get_component<UiAnimation>()) slide->move_in(true);
}

}  // namespace games::baseball
