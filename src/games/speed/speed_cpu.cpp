/*
 * Plays the computer's side as one endless chain of routines. After the countdown it caches the
 * labels, then repeats: poll until a card fits, draw a random fitting move, slide the card.
 * evaluate writes Status and MoveCard reads it, so a search must come before each move. The slide
 * changes only the slot's position; that the card was played, or the pile changed, is noticed from
 * the labels' text.
 */
#include "games/speed/speed_cpu.hpp"

#include "games/speed/card52.hpp"
#include "games/speed/rules.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/variable.hpp"

namespace games::speed {

using namespace platform;
using shell::variable;

namespace {

// Per row k: hand slot, dx, dy, pile (0 A, 1 B). The card moves by (-dx, -dy) each frame.
constexpr std::array<std::array<int, 4>, 8> kMoves = {{
    {0, 15, 10, 0}, {1, 10, 10, 0}, {2, 4, 10, 0}, {3, 0, 10, 0},
    {0, 0, 10, 1}, {1, -4, 10, 1}, {2, -10, 10, 1}, {3, -15, 10, 1},
}};

int read(const Text* label) { return label ? label_value(label->text) : kEmpty; }

auto paused() {
  return wait_while([] { return variable::TIMESTOP; });
}

}  // namespace

// The computer sits out two-player games and the tutorial. Otherwise its labels stop taking
// touches, so a finger cannot drag its cards.
void speed_CPU::start() {
  if (!variable::VSCOM || variable::tutorialOn) return;
  for (Object* slot : handCard)
    if (auto* label = slot ? slot->get_component<Text>() : nullptr) label->raycast_target = false;
  start_routine("CPU_start", CPU_start());
}

void speed_CPU::FastSetting() {
  for (size_t i = 0; i < handCard.size(); ++i) TxT[i] = handCard[i] ? handCard[i]->get_component<Text>() : nullptr;
  for (size_t i = 0; i < placeCard.size(); ++i)
    PlaceTxT[i] = placeCard[i] ? placeCard[i]->get_component<Text>() : nullptr;
}

Routine speed_CPU::CPU_start() {
  co_await wait_seconds(1);
  co_await start_routine("wait_Start", wait_Start());
  FastSetting();
  for (;;) {
    co_await start_routine("cardSarchEndFlag", cardSarchEndFlag());
    if (variable::TIMESTOP) co_await paused();
    co_await start_routine("CardSarch", CardSarch());
    if (variable::TIMESTOP) co_await paused();
    co_await start_routine("MoveCard", MoveCard());
    if (variable::TIMESTOP) co_await paused();
    co_await wait_seconds(0.5);
  }
}

Routine speed_CPU::wait_Start() {
  // Play begins once the countdown has turned pile A's blank card over.
  auto blank = [this] {
    // A missing picture or sprite counts as blank too, so the wait goes on instead of starting
    // early.
    Image* image = placeCard[0] ? card_picture(*placeCard[0]) : nullptr;
    return !image || !image->sprite || image->sprite->name == "0Sprite";
  };
  while (blank()) co_await wait_real_seconds(0.5);
}

Routine speed_CPU::cardSarchEndFlag() {
  for (size_t i = 0; i < handCard.size(); ++i) co_await wait_frames(1);
}

// Fills all eight entries without stopping at the first match, as MoveCard draws among them. Hand
// card 2 fitting B sets Status[6], and row 6 of kMoves is {2, -10, 10, 1}.
bool speed_CPU::evaluate() {
  const int a = read(PlaceTxT[0]), b = read(PlaceTxT[1]);
  bool any = false;
  for (int k = 0; k < 4; ++k) {
    const int c = read(TxT[k]);
    Status[k] = fits(c, a);
    Status[4 + k] = fits(c, b);
    any = any || Status[k] || Status[4 + k];
  }
  return any;
}

Routine speed_CPU::CardSarch() {
  for (;;) {
    const bool any = evaluate();
    co_await wait_real_seconds(0.1);
    if (any) break;
  }
  co_await wait_frames(1);
}

Routine speed_CPU::MoveCard() {
  for (;;) {
    // CardSarch returns only with a true entry, so the draw ends sometime; each miss costs 0.1 s,
    // and fewer fitting cards mean a longer think.
    const int k = engine().random().range(0, 8);
    if (Status[k]) {
      co_await start_routine("_MoveCard", _MoveCard(k));
      co_await wait_frames(1);
      co_return;
    }
    co_await wait_real_seconds(0.1);
  }
}

Routine speed_CPU::_MoveCard(int k) { co_await start_routine("__MoveCard", __MoveCard(kMoves[k])); }

Routine speed_CPU::__MoveCard(std::array<int, 4> move) {
  const auto [slot_index, dx, dy, pile_index] = move;
  Object* slot = handCard[slot_index];
  Object* pile = placeCard[pile_index];
  if (!slot || !pile) co_return;
  Text* hand_label = TxT[slot_index];
  Text* pile_label = PlaceTxT[pile_index];
  const int card = read(hand_label), top = read(pile_label);
  Transform& t = slot->transform();
  const Vec3 home = t.local_position();
  // Which side of the pile's row the card starts on; past it, the slide missed.
  const float side = home.y - pile->transform().local_position().y;
  // Status may be out of date by now, because the other player can change a pile during the waits
  // since evaluate.
  if (!fits(card, top)) co_return;
  for (;;) {
    if (variable::TIMESTOP) {
      co_await wait_frames(1);
      continue;
    }
    // With a slot 225 above the pile, 22 frames leave it 5 above and the 23rd puts it 5 below: the
    // product turns negative and the slide gives up.
    const bool passed = (t.local_position().y - pile->transform().local_position().y) * side < 0;
    if (read(hand_label) != card || read(pile_label) != top || passed) break;
    t.set_local_position(t.local_position() - Vec3{static_cast<float>(dx), static_cast<float>(dy), 0});
    co_await wait_frames(1);
  }
  // Reached after a play and after a miss alike, so the slot is back in its place for the next
  // move.
  t.set_local_position(home);
}

}  // namespace games::speed
