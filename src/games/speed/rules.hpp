#pragma once
// Speed's rules as plain data: card strings, the one-rank fit with King and
// Ace adjacent, the deal into two decks, the stall count and its flip, and
// the result texts.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {
class Random;
}

namespace games::speed {

// 1 Ace .. 13 King; 15 marks an empty slot or pile.
inline constexpr int kEmpty = 15;
inline constexpr int kDeckSize = 26;
inline constexpr int kLastIndex = kDeckSize - 1;
// The first four cards of a deck fill the hand, the fifth opens its pile.
inline constexpr int kHandSize = 4;

using Deck = std::array<int, kDeckSize>;
using Marks = std::array<char, kDeckSize>;

// "1_1" .. "4_13": suit digit, underscore, rank; 13 ranks of each suit.
std::vector<std::string> standard_deck();

struct CardString {
  char suit;
  int rank;
};
// The suit digit and rank of "s_r"; empty unless s is 1..4 and r is 1..13.
std::optional<CardString> parse_card(std::string_view text);
// 52 valid card strings.
bool valid_deck(const std::vector<std::string>& deck);

// c fits on p when they are one rank apart, King and Ace adjacent; 15 fits nothing.
bool fits(int card, int pile);
// A card label's value: its decimal number, or 15 when it is not one.
int label_value(std::string_view text);

struct Deal {
  Deck num1{}, num2{};
  Marks marks1{}, marks2{};
};
// Shuffles the deck twice in place (a fresh random key per card each time),
// then gives cards 0..25 to deck 1 and 26..51 to deck 2. A deck that is not
// 52 valid cards is replaced by the standard one first.
Deal deal(std::vector<std::string>& deck, platform::Random& random);

// Hand slots 0..3 are player 1's, 4..7 player 2's; piles A and B.
using Hands = std::array<int, 2 * kHandSize>;
using Piles = std::array<int, 2>;
bool any_playable(const Hands& hands, const Piles& piles);
// All four slots of player 0 or 1 are empty.
bool hand_empty(const Hands& hands, int player);

// What a stall tick shows once its counter has grown to `count` (1..8).
struct StallStep {
  bool reset_clip = false;
  bool beep = false;
  const char* glyphs = "";
  bool flip = false;
};
StallStep stall_step(int count);

// One player's share of a flip: the next card of the deck onto the pile, or,
// with the deck used up, the first card left in the hand.
struct FlipMove {
  std::optional<int> pile;  // the pile's new value, if it changes
  int emptied_slot = -1;    // a slot of `hand` (0..3) that gave its card, or -1
};
// counter: the index of the last card taken from the deck (advanced here).
FlipMove flip_side(int& counter, const Deck& deck, const std::array<int, kHandSize>& hand);

// The labels of player 1 and player 2 once a hand is empty; empty while both hold cards.
std::optional<std::pair<std::string, std::string>> result_texts(bool win1, bool win2);

}  // namespace games::speed
