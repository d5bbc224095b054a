// Speed's rules: the fit with King and Ace adjacent, labels, card strings,
// the deal, the stall count, the flip and the result texts.

#include "games/speed/rules.hpp"

#include <gtest/gtest.h>

#include <map>

#include "platform/core/random.hpp"

namespace games::speed {
namespace {

// Ranks form a ring of 13, so 13 and 1 are neighbours although they differ by 12, while 12 on 1
// and 2 on 13 are two steps apart and fail.
TEST(SpeedFit, OneRankApartWithKingAndAceAdjacent) {
  struct Case {
    int card, pile;
    bool fits;
  };
  // The last three rows differ by one, yet 0 and 14 lie outside 1 to 13. A bare difference test
  // would accept them.
  const Case cases[] = {
      {7, 8, true},   {9, 8, true},   {7, 10, false}, {8, 8, false},  {13, 1, true},  {1, 13, true},
      {12, 13, true}, {2, 1, true},   {12, 1, false}, {2, 13, false}, {11, 12, true}, {1, 2, true},
      {0, 1, false},  {14, 13, false}, {13, 14, false},
  };
  for (const Case& c : cases) EXPECT_EQ(fits(c.card, c.pile), c.fits) << c.card << " on " << c.pile;
}

TEST(SpeedFit, AnEmptyPlaceNeverFits) {
  for (int v = 1; v <= 15; ++v) {
    EXPECT_FALSE(fits(kEmpty, v)) << v;
    EXPECT_FALSE(fits(v, kEmpty)) << v;
  }
}

TEST(SpeedLabels, NumbersReadAsTheyAreAnythingElseAsEmpty) {
  // The whole text must be a number: a parser that stops at the first bad character would read
  // "7a" as 7. Range is not checked here, since "0" and "15" keep their values; fits() turns such
  // ranks away.
  const std::pair<const char*, int> cases[] = {{"7", 7}, {"13", 13}, {"15", 15}, {"0", 0},   {"", kEmpty},
                                               {"K", kEmpty}, {"7a", kEmpty}, {" 7", kEmpty}, {"-", kEmpty}};
  for (auto [text, value] : cases) EXPECT_EQ(label_value(text), value) << '"' << text << '"';
}

TEST(SpeedCards, StringsAreSuitUnderscoreRank) {
  auto c = parse_card("3_7");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->suit, '3');
  EXPECT_EQ(c->rank, 7);
  EXPECT_EQ(parse_card("1_12")->rank, 12);
  EXPECT_EQ(parse_card("2_10")->rank, 10);
  // Besides ranks and suits out of range, this holds near misses a loose number parser would take,
  // such as the leading zero in "1_05" and the trailing letter in "1_1x".
  for (const char* bad : {"", "1_", "1_0", "1_14", "0_5", "5_5", "1-5", "11_5", "1_05", "1_1x", "1_123"})
    EXPECT_FALSE(parse_card(bad)) << bad;
}

TEST(SpeedCards, TheStandardDeckHoldsEachRankOfEachSuitOnce) {
  auto deck = standard_deck();
  ASSERT_EQ(deck.size(), 52u);
  EXPECT_TRUE(valid_deck(deck));
  std::map<std::pair<char, int>, int> seen;
  for (const auto& s : deck) ++seen[{parse_card(s)->suit, parse_card(s)->rank}];
  EXPECT_EQ(seen.size(), 52u);

  auto short_deck = deck;
  short_deck.pop_back();
  EXPECT_FALSE(valid_deck(short_deck));
  // Replacing one card keeps the size at 52, so only a check of each string can reject this deck.
  auto odd = deck;
  odd[17] = "1_14";
  EXPECT_FALSE(valid_deck(odd));
}

// A rank that never occurs gets no key, so callers must check the map's size to notice a missing
// one.
std::map<int, int> rank_counts(const Deal& d) {
  std::map<int, int> counts;
  for (int r : d.num1) ++counts[r];
  for (int r : d.num2) ++counts[r];
  return counts;
}

TEST(SpeedDeal, EachRankFourTimesOverBothDecks) {
  for (uint64_t seed : {1u, 2u, 99u}) {
    platform::Random random(seed);
    auto deck = standard_deck();
    // deal() shuffles the caller's deck in place, which is why the halves can be compared with it
    // afterwards.
    Deal d = deal(deck, random);
    auto counts = rank_counts(d);
    ASSERT_EQ(counts.size(), 13u) << seed;
    for (auto [rank, n] : counts) EXPECT_EQ(n, 4) << "rank " << rank << ", seed " << seed;
    // The decks are the shuffled deck's halves, rank and suit alike.
    for (int i = 0; i < kDeckSize; ++i) {
      EXPECT_EQ(d.num1[i], parse_card(deck[i])->rank);
      EXPECT_EQ(d.marks2[i], parse_card(deck[kDeckSize + i])->suit);
    }
  }
}

TEST(SpeedDeal, SameSeedSameDealAndTheOrderChanges) {
  platform::Random a(7), b(7);
  auto deck_a = standard_deck(), deck_b = standard_deck();
  EXPECT_EQ(deal(deck_a, a).num1, deal(deck_b, b).num1);
  EXPECT_NE(deck_a, standard_deck());
}

TEST(SpeedDeal, ABrokenDeckFallsBackToTheStandardOne) {
  // The first deck is too short; the second has the right size but no valid card. In both cases
  // deal() also replaces the caller's deck.
  for (std::vector<std::string> deck : {std::vector<std::string>{"1_1", "x"}, std::vector<std::string>(52, "9_9")}) {
    platform::Random random(3);
    Deal d = deal(deck, random);
    EXPECT_TRUE(valid_deck(deck));
    for (auto [rank, n] : rank_counts(d)) EXPECT_EQ(n, 4) << rank;
  }
}

TEST(SpeedStall, CountsToEightThenFlips) {
  struct Row {
    int count;
    bool reset_clip, beep;
    std::string glyphs;
    bool flip;
  };
  // From 5 to 7 the glyphs number 8 minus the count, so 6 gives "ll". The eighth step flips
  // without a beep.
  const Row rows[] = {{1, false, false, "", false}, {2, false, false, "", false}, {3, false, false, "", false},
                      {4, false, false, "", false}, {5, true, true, "lll", false},  {6, false, true, "ll", false},
                      {7, false, true, "l", false},  {8, false, false, "", true}};
  for (const Row& r : rows) {
    StallStep s = stall_step(r.count);
    EXPECT_EQ(s.reset_clip, r.reset_clip) << r.count;
    EXPECT_EQ(s.beep, r.beep) << r.count;
    EXPECT_EQ(s.glyphs, r.glyphs) << r.count;
    EXPECT_EQ(s.flip, r.flip) << r.count;
  }
}

TEST(SpeedStall, PlayableMeansAnyHandCardOnEitherPile) {
  // Slots 0 to 3 are player 1's and 4 to 7 player 2's, so the 9 and the 3 belong to different
  // hands.
  Hands hands{kEmpty, 9, kEmpty, kEmpty, 3, kEmpty, kEmpty, kEmpty};
  EXPECT_TRUE(any_playable(hands, {10, 1}));   // 9 on 10
  EXPECT_TRUE(any_playable(hands, {6, 4}));    // player 2's 3 on 4
  EXPECT_FALSE(any_playable(hands, {6, 12}));
  EXPECT_FALSE(any_playable(hands, {kEmpty, kEmpty}));
  Hands empty;
  empty.fill(kEmpty);
  EXPECT_FALSE(any_playable(empty, {1, 13}));
}

TEST(SpeedStall, AHandIsEmptyWhenAllFourSlotsAre) {
  Hands hands{kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, 2, kEmpty};
  EXPECT_TRUE(hand_empty(hands, 0));
  EXPECT_FALSE(hand_empty(hands, 1));
}

TEST(SpeedFlip, TakesTheNextCardOfTheDeck) {
  Deck deck{};
  for (int i = 0; i < kDeckSize; ++i) deck[i] = i % 13 + 1;
  int counter = kHandSize;
  // The counter is raised before the deck is read: 4 becomes 5 and deck[5], a 6, goes to the pile.
  // Neighbouring places hold different ranks, so a read one place off would show.
  FlipMove m = flip_side(counter, deck, {1, 2, 3, 4});
  EXPECT_EQ(counter, 5);
  EXPECT_EQ(m.pile, deck[5]);
  EXPECT_EQ(m.emptied_slot, -1);
  counter = kLastIndex - 1;
  EXPECT_EQ(flip_side(counter, deck, {1, 2, 3, 4}).pile, deck[kLastIndex]);
  EXPECT_EQ(counter, kLastIndex);
}

TEST(SpeedFlip, AUsedUpDeckGivesTheFirstCardLeftInTheHand) {
  Deck deck{};
  int counter = kLastIndex;
  // The deck is all zeros, so the 9 can only come from the hand, where slot 1 is the first filled
  // one. The result names that slot so that the caller can clear it.
  FlipMove m = flip_side(counter, deck, {kEmpty, 9, 4, kEmpty});
  EXPECT_EQ(counter, kLastIndex);
  EXPECT_EQ(m.pile, 9);
  EXPECT_EQ(m.emptied_slot, 1);
  m = flip_side(counter, deck, {kEmpty, kEmpty, kEmpty, kEmpty});
  EXPECT_FALSE(m.pile);
  EXPECT_EQ(m.emptied_slot, -1);
}

TEST(SpeedResult, TextsForEachOutcome) {
  EXPECT_EQ(result_texts(true, false), (std::pair<std::string, std::string>{"WIN", "LOSE"}));
  EXPECT_EQ(result_texts(false, true), (std::pair<std::string, std::string>{"LOSE", "WIN"}));
  EXPECT_EQ(result_texts(true, true), (std::pair<std::string, std::string>{"Draw", "Draw"}));
  // With cards left in both hands there is no result, and play goes on.
  EXPECT_FALSE(result_texts(false, false));
}

}  // namespace
}  // namespace games::speed
