// Every scene walked in Japanese, Indonesian, Chinese and Korean shows no
// caption left in English. A text counts as English when the same walk shows
// it in English too and it holds a word in Latin letters; the texts that every
// language shares are listed below, each group with the reason it stays.

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "games/every_scene_walk.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/text.hpp"

namespace games::testing {
namespace {

// Shown alike in every language; a number stands as "#".
const std::set<std::string> kShared = {
    // The computer's tag over its kart, beside "1P" and "2P".
    "COM",
    // Language names, each in its own language, and the studio's name on the start screen.
    "English", "Bahasa", "Türkçe", "Velkarin",
    // The simulated ad networks' names, standing in for their ads.
    "First Ad Network", "Second Ad Network",
    // A confirmation most languages write so.
    "OK",
    // The games' own texts that stay English in every language.
    "Connecting.", "Connecting..", "Connecting...", "success",                      // the splash
    "WIN", "LOSE", "win", "lose", "Draw", "Go", "Start", "ready", "#point Match",  // countdowns and results
    "SKIP", "SKIP.", "SKIP..", "# player mode", "# player mode\nBestRecord: #",  // golf
    "Shot : #", "SCORE : #", "score : #", "Total  SCORE : #", "OB", "PAR", "HOLE IN ONE", "EAGLE", "BOGY", "BARDIE",
    "match point", "# Bound",                                                     // court tennis
    "That’s the ballgame", "FOUL", "STRIKE", "HIT", "# OUT", "# POINT", "CHANGE",  // baseball
    "llll", "lll", "ll",                                                          // Speed's countdown
    "tutorial", "turorial", "★tutorial★", "swipe", "Tap", "Let's play",           // tutorials
};

// The main menu's game buttons have captions in Japanese and English only; jump
// golf's keeps its name in both, as one-shot golf's "MiniGolf" does.
const std::set<std::string> kGameButtons = {"BaseBall", "Race",    "Tenis",    "Card",     "(speed)",  "Puzzle",
                                            "busket",   "tenis",   "Reflexes", "MiniGolf", "JumpGolf", "StopAds",
                                            "Stop Ads"};

// Words a language writes as English does.
const std::map<int, std::set<std::string>> kSameWord = {
    {2, {"Tutorial", "Menu"}},
};

// "Shot : 3" and "Shot : 4" are one text: numbers, a sign and decimals, become "#".
std::string numbers_folded(const std::string& text) {
  static const std::regex number("-?[0-9]+(\\.[0-9]+)?");
  return std::regex_replace(text, number, "#");
}

// Two Latin letters in a row: a word, not a mark ("S\nO", "1P", "奪三振 9K").
bool has_latin_word(const std::string& text) {
  for (size_t i = 1; i < text.size(); ++i)
    if (std::isalpha(static_cast<unsigned char>(text[i - 1])) && std::isalpha(static_cast<unsigned char>(text[i])))
      return true;
  return false;
}

bool shared(const std::string& text, const WalkPlace& place) {
  if (kShared.contains(numbers_folded(text))) return true;
  if (place.scene == "mainMenu" && kGameButtons.contains(text)) return true;
  // Jump golf's own label names the game as its button does.
  if (place.scene == "JumpGolf" && text == "JumpGolf") return true;
  auto same = kSameWord.find(place.language);
  return same != kSameWord.end() && same->second.contains(text);
}

// What the walk shows in English: the visitor hands each text back as a finding.
std::set<std::string> english_texts(const std::string& walk) {
  WalkResult english = walk_scene(walk, 0, [](const WalkPlace&, const platform::Text& text) { return text.text; });
  EXPECT_EQ(english.broken, "") << walk << " in English";
  const std::string prefix = walk + " in language 0: ";
  std::set<std::string> texts;
  for (const std::string& f : english.found) texts.insert(f.substr(prefix.size()));
  return texts;
}

class CaptionsInEveryLanguage : public ::testing::TestWithParam<std::string> {};

TEST_P(CaptionsInEveryLanguage, NoCaptionIsLeftInEnglish) {
  const std::string& walk = GetParam();
  const std::set<std::string> english = english_texts(walk);
  for (int language : kLanguages) {
    if (language == 0) continue;
    WalkResult result = walk_scene(walk, language, [&](const WalkPlace& place, const platform::Text& text) {
      const std::string& t = text.text;
      if (!english.contains(t) || !has_latin_word(t) || shared(t, place)) return std::string();
      return "\"" + t + "\" (" + text.object().name() + " in " + place.scene + ") is left in English";
    });
    EXPECT_EQ(result.broken, "") << walk << " in language " << language;
    for (const std::string& f : result.found) ADD_FAILURE() << f;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryWalk, CaptionsInEveryLanguage, ::testing::ValuesIn(every_scene_walks()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name;
                           for (char c : info.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

}  // namespace
}  // namespace games::testing
