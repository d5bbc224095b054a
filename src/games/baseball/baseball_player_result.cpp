// The result of a side: the outcome, then in the versus-computer scene the
// records and the name entry before the scene reloads.

#include "games/baseball/baseball_player.hpp"
#include "games/baseball/counters.hpp"
#include "games/baseball/hi_score.hpp"
#include "games/baseball/input_field_scrpt.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/services/preferences.hpp"

namespace games::baseball {

using namespace platform;

// Against the computer only play2 goes on to the records, since start() looks up the name entry
// for that side alone.
Routine BaseballPlayer::result() {
  game_phase() = phase::game_over;
  banner("Image", "");
  co_await wait_seconds(1.5);
  banner("Text2", outcome_text(counters(), object().name() == "play1"));
  co_await wait_seconds(4);
  if (!in_computer_scene()) {
    // Brings the total to 10.5 seconds before the two-player scene loads again.
    co_await wait_seconds(5);
    engine().load_scene(kTwoPlayerScene);
    co_return;
  }
  if (object().name() != "play2") co_return;
  co_await records_and_name();
}

Routine BaseballPlayer::records_and_name() {
  Preferences& p = prefs();
  // Paired with record_kinds() by index, so the order must match and there can be no more than
  // three kinds.
  const int counts[] = {HIscore::HOMERUN, HIscore::HIT, HIscore::SANSIN};
  std::vector<const RecordKind*> broken;
  double final_wait = 8;
  for (size_t k = 0; k < record_kinds().size(); ++k) {
    const RecordKind& kind = record_kinds()[k];
    if (!breaks_record(p.get_int(kind.key), counts[k])) continue;
    broken.push_back(&kind);
    p.set_int(kind.key, counts[k]);
    // Stored together with the count, so a new record does not stand under the old holder's name
    // while the entry is unfinished.
    p.set_string(kind.name_key, kNoName);
    p.save();
    std::string label_name(kind.label);
    banner(label_name.c_str(), record_announcement(kind, counts[k]), false);
    co_await wait_seconds(2);
    // Each announcement eats into the closing wait: one record leaves 6 seconds, three leave 2.
    final_wait -= 2;
  }
  if (broken.empty()) {
    co_await wait_seconds(2);
    engine().load_scene(kComputerScene);
    co_return;
  }
  inputFieldScrpt* entry = nullptr;
  if (inputFild) {
    inputFild->set_active(true);
    if (Object* field = inputFild->find_child("InputField")) entry = field->get_component<inputFieldScrpt>();
  }
  while (entry && !entry->inputEnd) co_await wait_seconds(0.1);
  // An empty name, or no entry field at all, keeps kNoName.
  if (entry && !entry->textName.empty()) {
    for (const RecordKind* kind : broken) {
      p.set_string(kind->name_key, entry->textName);
      p.save();
    }
  }
  co_await wait_seconds(final_wait);
  engine().load_scene(kComputerScene);
}

}  // namespace games::baseball
