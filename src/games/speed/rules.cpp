/*
 * Answers the game's questions from the values passed in and keeps no state between calls. deal
 * turns card strings into parallel rank and suit arrays; from then on cards are plain ranks, and
 * fits decides each match and turns away the empty marker. Only deal and flip_side change an
 * argument.
 */
#include "games/speed/rules.hpp"

#include <charconv>

#include "platform/core/random.hpp"

namespace games::speed {

std::vector<std::string> standard_deck() {
  std::vector<std::string> deck;
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 1; rank <= 13; ++rank) deck.push_back(std::to_string(suit) + "_" + std::to_string(rank));
  return deck;
}

std::optional<CardString> parse_card(std::string_view text) {
  if (text.size() < 3 || text.size() > 4 || text[1] != '_' || text[0] < '1' || text[0] > '4') return std::nullopt;
  int rank = 0;
  auto digits = text.substr(2);
  // from_chars accepts a minus sign and stops at the first non-digit, so "1_-5" falls to the range
  // check below and "1_1x" to the end check.
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), rank);
  if (error != std::errc() || end != digits.data() + digits.size() || digits[0] == '0') return std::nullopt;
  if (rank < 1 || rank > 13) return std::nullopt;
  return CardString{text[0], rank};
}

bool valid_deck(const std::vector<std::string>& deck) {
  if (deck.size() != 2 * kDeckSize) return false;
  for (const auto& c : deck)
    if (!parse_card(c)) return false;
  return true;
}

bool fits(int card, int pile) {
  auto rank = [](int v) { return v >= 1 && v <= 13; };
  if (!rank(card) || !rank(pile)) return false;
  return card == pile + 1 || pile == card + 1 || (pile == 13 && card == 1) || (pile == 1 && card == 13);
}

int label_value(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number, so "12a" gives 15; a number outside 1..13 passes here and is
  // refused by fits.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return kEmpty;
  return value;
}

Deal deal(std::vector<std::string>& deck, platform::Random& random) {
  if (!valid_deck(deck)) deck = standard_deck();
  random.shuffle(deck);
  random.shuffle(deck);
  Deal out;
  for (int i = 0; i < 2 * kDeckSize; ++i) {
    // Dereferenced without a test because the deck has passed valid_deck or been replaced by the
    // standard one.
    CardString c = *parse_card(deck[i]);
    if (i < kDeckSize) {
      out.num1[i] = c.rank;
      out.marks1[i] = c.suit;
    } else {
      out.num2[i - kDeckSize] = c.rank;
      out.marks2[i - kDeckSize] = c.suit;
    }
  }
  return out;
}

bool any_playable(const Hands& hands, const Piles& piles) {
  for (int card : hands)
    for (int pile : piles)
      if (fits(card, pile)) return true;
  return false;
}

bool hand_empty(const Hands& hands, int player) {
  for (int i = 0; i < kHandSize; ++i)
    if (hands[player * kHandSize + i] != kEmpty) return false;
  return true;
}

StallStep stall_step(int count) {
  switch (count) {
    case 5: return {true, true, "lll", false};
    case 6: return {false, true, "ll", false};
    case 7: return {false, true, "l", false};
    case 8: return {false, false, "", true};
    default: return {};
  }
}

FlipMove flip_side(int& counter, const Deck& deck, const std::array<int, kHandSize>& hand) {
  // The counter moves before the read: at 24 it yields deck[25], and at 25 the hand takes over.
  // The hand is const, so clearing emptied_slot is left to the caller.
  if (counter < kLastIndex) return {deck[++counter], -1};
  for (int i = 0; i < kHandSize; ++i)
    if (hand[i] != kEmpty) return {hand[i], i};
  return {};
}

std::optional<std::pair<std::string, std::string>> result_texts(bool win1, bool win2) {
  if (win1 && win2) return std::pair{"Draw", "Draw"};
  if (win1) return std::pair{"WIN", "LOSE"};
  if (win2) return std::pair{"LOSE", "WIN"};
  return std::nullopt;
}

}  // namespace games::speed
