// The name entry after a broken record, driven through the text field as the
// input layer drives it (typing, then the input method's composition).

#include <gtest/gtest.h>

#include "games/baseball/baseball_fixture.hpp"
#include "games/baseball/baseball_player.hpp"
#include "games/baseball/hi_score.hpp"
#include "games/baseball/input_field_scrpt.hpp"
#include "games/baseball/rules.hpp"
#include "platform/core/object.hpp"
#include "platform/services/preferences.hpp"
#include "platform/ui/input_field.hpp"
#include "shell/variable.hpp"

namespace games::baseball::testing {
namespace {

using platform::InputField;
using platform::prefs;

class NameEntry : public BaseballTest {
 protected:
  // Ends a game against the computer with the human side's counts and waits for the entry.
  InputField& finish_game(int homeruns, int hits, int strikeouts) {
    load("baseballPC");
    HIscore::HOMERUN = homeruns;
    HIscore::HIT = hits;
    HIscore::SANSIN = strikeouts;
    shell::variable::GamePoint = new_game_counters(6);
    auto* human = find("play2").get_component<BaseballPlayer>();
    human->start_routine("result", human->result());
    platform::Object& panel = find("Panel2/Name");
    for (int i = 0; i < 60 * 15 && !panel.active_self(); ++i) frames(1);
    EXPECT_TRUE(panel.active_self());
    frames(2);  // the entry starts with the panel
    return *find("Panel2/Name/InputField").get_component<InputField>();
  }
};

TEST_F(NameEntry, ATypedNameIsStoredForEveryBrokenRecordOnly) {
  InputField& field = finish_game(0, 2, 3);
  EXPECT_EQ(prefs().get_int("HISORE_HIT"), 2);
  EXPECT_EQ(prefs().get_int("HISORE_SANSIN"), 3);
  field.activate();
  field.insert_text("さく");
  field.set_composition("ら");
  field.set_composition("");
  field.insert_text("ら");
  field.submit();
  frames(30);
  EXPECT_EQ(prefs().get_string("HISORE_HIT_NAME"), "さくら");
  EXPECT_EQ(prefs().get_string("HISORE_SANSIN_NAME"), "さくら");
  EXPECT_EQ(prefs().get_string("HISORE_HOMERUN_NAME"), "名無し");
  // Two records: 8 s less 2 s each before the reload.
  frames(60 * 4);
  EXPECT_EQ(shell::variable::GameStart, 0);  // the scene was loaded again
}

TEST_F(NameEntry, AnEmptyNameKeepsNoName) {
  InputField& field = finish_game(1, 1, 0);
  field.activate();
  field.submit();
  frames(30);
  auto* entry = find("Panel2/Name/InputField").get_component<inputFieldScrpt>();
  EXPECT_EQ(entry->GetText(), "名無し");
  EXPECT_EQ(prefs().get_string("HISORE_HOMERUN_NAME"), "名無し");
  EXPECT_EQ(prefs().get_int("HISORE_HOMERUN"), 1);
  EXPECT_EQ(prefs().get_int("HISORE_HIT"), 1);
  EXPECT_EQ(prefs().get_int("HISORE_SANSIN"), 0);  // not higher than the stored 0
}

}  // namespace
}  // namespace games::baseball::testing
