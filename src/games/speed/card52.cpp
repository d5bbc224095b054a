/*
 * Runs one table through deal, countdown, play, result and restart. start() deals the hands but
 * leaves startOneTime set, so update() returns at once until coroutinUpdate or coroutinUpdate2 has
 * counted down and turned up the pile cards. From then on update() recomputes the win flags on
 * each call and, about once a second, either shows the result or runs the stall count that leads
 * to flip(). Current card values live in the NowNum of the card objects, which show() writes and
 * value() reads. The decks and their counters are statics, and cardscript advances the counters
 * when it refills a slot.
 */
#include "games/speed/card52.hpp"

#include "games/speed/card_script_ab.hpp"
#include "games/speed/cardscript.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/state_registry.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/ui_kit.hpp"
#include "shell/variable.hpp"

namespace games::speed {

using namespace platform;

namespace {

std::vector<int> as_vector(const Deck& d) { return {d.begin(), d.end()}; }

// The table of the running scene, for the sound it is playing.
const card52* live_table = nullptr;

std::string table_sound() {
  const AudioSource* source = live_table ? live_table->aud : nullptr;
  return source && source->clip && source->is_playing() ? source->clip->name : "";
}

}  // namespace

REGISTER_STATE("card52.Num1", as_vector(card52::Num1));
REGISTER_STATE("card52.Num2", as_vector(card52::Num2));
REGISTER_STATE("card52.cnt1", card52::cnt1);
REGISTER_STATE("card52.cnt2", card52::cnt2);
REGISTER_STATE("card52.Win1P", card52::Win1P);
REGISTER_STATE("card52.Win2P", card52::Win2P);
REGISTER_STATE("card52.sound", table_sound());

namespace {

// A hand slot keeps its value in cardscript, a pile in cardScriptAB. An object with neither gives
// null, and show() then changes just its label and picture.
int* value_field(Object& o) {
  if (auto* slot = o.get_component<cardscript>()) return &slot->NowNum;
  if (auto* pile = o.get_component<cardScriptAB>()) return &pile->NowNum;
  return nullptr;
}

// Label and picture only.
void paint(Object& o, const std::string& text, SpriteRef sprite) {
  if (auto* label = o.get_component<Text>()) label->text = text;
  if (Image* image = card_picture(o)) image->sprite = std::move(sprite);
}

}  // namespace

Image* card_picture(Object& card_object) {
  Object* child = card_object.find_child("SVG Image");
  return child ? child->get_component<Image>() : nullptr;
}

// A value outside 1 to 13 gets the blank card, which also keeps the index inside the 14 sprites.
SpriteRef card52::sprite_for(int v) const { return v >= 1 && v <= 13 ? cardSprite[v] : cardSprite[0]; }

void card52::show(Object& card_object, int v) {
  if (int* field = value_field(card_object)) *field = v;
  paint(card_object, std::to_string(v), sprite_for(v));
}

// A null slot or an object without a value component reads as kEmpty.
int card52::value(int index) const {
  int* field = tranp[index] ? value_field(*tranp[index]) : nullptr;
  return field ? *field : kEmpty;
}

Hands card52::hands() const {
  Hands h{};
  for (int i = 0; i < 2 * kHandSize; ++i) h[i] = value(i);
  return h;
}

// Also false between the last card leaving a hand and the next tick of update(), so no play slips
// in before the result appears.
bool card52::accepts_plays() const {
  if (startOneTime || shell::variable::tutorialOn) return false;
  Hands h = hands();
  return !hand_empty(h, 0) && !hand_empty(h, 1);
}

void card52::start() {
  live_table = this;
  aud = object().get_component<AudioSource>();
  if (menu) menu->set_active(false);
  deal();
}

void card52::on_destroy() {
  // A table started later may already have taken live_table over, and its pointer must survive
  // this one's end.
  if (live_table == this) live_table = nullptr;
}

void card52::deal() {
  // Deck entries 0 to 3 fill the hand and entry 4 waits for open_piles(), so the counters start at
  // 4, the last index taken, and the next draw is entry 5.
  cnt1 = cnt2 = kHandSize;
  if (!valid_deck(card)) log_warning("card52: the scene's deck is not 52 cards \"suit_rank\"; using the standard deck");
  // Qualified because the member deal() hides the free function of the same name.
  Deal d = games::speed::deal(card, engine().random());
  Num1 = d.num1;
  Num2 = d.num2;
  cdMark1 = d.marks1;
  cdMark2 = d.marks2;
  for (int i = 0; i < kHandSize; ++i) {
    show(*tranp[i], Num1[i]);
    show(*tranp[kHandSize + i], Num2[i]);
  }
}

void card52::beep() {
  if (aud) aud->play();
}

void card52::open_piles() {
  show(*tranp[kPileA], Num1[kHandSize]);
  show(*tranp[kPileB], Num2[kHandSize]);
}

// Three beeps a second apart under the glyphs "lll", "ll", "l", then no glyph.
Routine card52::count_down() {
  // A played card leaves audclip[1] on the shared source, so the beep clip has to be put back
  // before beep().
  if (aud) aud->clip = audclip[0];
  for (const char* glyphs : {"lll", "ll", "l"}) {
    beep();
    t1->text = glyphs;
    co_await wait_seconds(1);
  }
  t1->text = "";
}

// The first run takes 2 + 1 + 3 = 6 seconds before the piles open; once StartSw is cleared, a run
// takes 1 + 3 = 4.
Routine card52::coroutinUpdate() {
  if (StartSw) {
    if (aud) aud->clip = audclip[0];
    t1->text = "llll";
    co_await wait_seconds(2);
    beep();
    t1->text = "llll";
    StartSw = false;
  }
  co_await wait_seconds(1);
  co_await count_down();
  startOneTime = false;
  open_piles();
}

void card52::Restart() {
  startOneTime = true;
  if (menu) menu->set_active(false);
  // show_result() switches this object off, and the countdown writes its glyphs to it.
  t1->object().set_active(true);
  deal();
  start_routine("coroutinUpdate2", coroutinUpdate2());
}

Routine card52::coroutinUpdate2() {
  for (Text* label : wintext) label->text = "";
  co_await wait_seconds(1);
  // startOneTime keeps update() from recomputing these, so the old result is cleared here. While
  // either flag is set, cardscript does not move a dragged card.
  Win1P = Win2P = false;
  for (int pile : {kPileA, kPileB}) {
    show(*tranp[pile], kEmpty);
    tranp[pile]->set_active(true);
  }
  co_await count_down();
  open_piles();
  startOneTime = false;
}

void card52::update() {
  if (startOneTime) return;
  time += static_cast<float>(game_time().delta_time());
  Hands h = hands();
  Win1P = hand_empty(h, 0);
  Win2P = hand_empty(h, 1);
  if (!(time > 1.0f)) return;
  // Time beyond the second is dropped, not carried over, so ticks come slightly more than a second
  // apart.
  time = 0;
  can_move = false;
  if (Win1P || Win2P) {
    // The active menu marks the result as already shown and stops it from being built again on
    // each tick.
    if (menu && !menu->active_self()) show_result();
  } else {
    stall_tick();
  }
}

// Runs with at least one win flag set. The flags date from before the hands are blanked here; the
// next update() finds both hands empty and sets both, so the result texts must be taken in this
// pass.
void card52::show_result() {
  for (int i = 0; i < 2 * kHandSize; ++i) show(*tranp[i], kEmpty);
  for (int pile : {kPileA, kPileB}) {
    show(*tranp[pile], kEmpty);
    tranp[pile]->set_active(false);
  }
  auto texts = result_texts(Win1P, Win2P);
  for (int p = 0; p < 2; ++p) {
    shell::slide_in(&wintext[p]->object());
    shell::slide_out(&wintext[p]->object());
    wintext[p]->text = p == 0 ? texts->first : texts->second;
  }
  t1->object().set_active(false);
  menu->set_active(true);
}

void card52::stall_tick() {
  // A playable card pauses the count without clearing it; flip() is what sets noting back to 0.
  if (any_playable(hands(), {value(kPileA), value(kPileB)})) {
    can_move = true;
    return;
  }
  StallStep step = stall_step(++noting);
  if (step.reset_clip && aud) aud->clip = audclip[0];
  if (step.beep) beep();
  t1->text = step.glyphs;
  if (step.flip) flip();
}

void card52::flip() {
  noting = 0;
  auto turn = [&](int player, int& counter, const Deck& deck, int pile) {
    std::array<int, kHandSize> hand{};
    // Player 1's slot 2 is tranp[1 * 4 + 2], index 6.
    for (int i = 0; i < kHandSize; ++i) hand[i] = value(player * kHandSize + i);
    FlipMove move = flip_side(counter, deck, hand);
    // A negative emptied_slot leaves the hand as it is, and a move without a pile value leaves the
    // pile's top card.
    if (move.emptied_slot >= 0) show(*tranp[player * kHandSize + move.emptied_slot], kEmpty);
    if (move.pile) show(*tranp[pile], *move.pile);
  };
  turn(0, cnt1, Num1, kPileA);
  turn(1, cnt2, Num2, kPileB);
}

void card52::TutorialStart() {
  constexpr int kHand[kHandSize] = {13, 1, 2, 3};
  for (int i = 0; i < 2 * kHandSize; ++i) {
    // The second hand repeats the first: slot 5 takes kHand[5 % 4], which is 1.
    int rank = kHand[i % kHandSize];
    paint(*tranp[i], std::to_string(rank), cardSprite[rank]);
  }
  for (int pile : {kPileA, kPileB}) paint(*tranp[pile], "4", cardSprite[4]);
}

void card52::card_def(const std::vector<int>& num, int cardNo) {
  for (int k : num) paint(*tranp[k], "0", cardSprite[cardNo]);
}

}  // namespace games::speed
