/*
 * Moves a card with the pointer, plays it on contact with a centre pile and reuses the same object
 * for the next card. The play happens in the trigger callback, in mid-drag, so the release that
 * follows merely sends the slot home. Values and pictures change through the card52 on the parent
 * object, whose static decks and counters are shared by the slots.
 */
#include "games/speed/cardscript.hpp"

#include "games/speed/card52.hpp"
#include "games/speed/card_script_ab.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/object.hpp"
#include "platform/physics2d/collider_2d.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/screen_space.hpp"
#include "platform/ui/text.hpp"

namespace games::speed {

using namespace platform;

Image* cardscript::picture() const { return card_picture(object()); }

card52* cardscript::table() const {
  Object* parent = object().parent();
  return parent ? parent->get_component<card52>() : nullptr;
}

void cardscript::start() {
  if (Object* child = object().find_child("SVG Image")) sort = child->get_component<Canvas>();
  txtComponent = object().get_component<Text>();
  // Home is wherever the slot stands now, so it must be laid out before start runs.
  startPos = transform().local_position().xy();
}

void cardscript::update() {
  Image* image = picture();
  // refill clears `draging` and the next drag event sets it again, so a new card appears at the
  // first update with no drag event in between.
  if (draging || !image || image->enabled()) return;
  image->set_enabled(true);
  if (txtComponent) txtComponent->set_enabled(true);
}

void cardscript::go_home() {
  Vec3 p = transform().local_position();
  transform().set_local_position({startPos, p.z});
}

void cardscript::on_drag(const PointerEvent& event) {
  draging = true;
  if (sort) sort->override_sorting = true;
  // After a win the card stops following, but the flag and the raised sorting are already set;
  // on_end_drag resets both.
  if (card52::Win1P || card52::Win2P || !CanvasRect) return;
  if (auto local = screen_to_local(*CanvasRect, event.position)) {
    Vec3 p = transform().local_position();
    transform().set_local_position({*local, p.z});
  }
}

void cardscript::on_end_drag(const PointerEvent&) {
  draging = false;
  start_routine("draping", draping());
  if (sort) sort->override_sorting = false;
  go_home();
  if (Image* image = picture()) image->set_enabled(true);
}

// A card is played only on touching a pile, so a cancelled drag goes home as a dropped one.
void cardscript::on_pointer_cancel(const PointerEvent& event) { on_end_drag(event); }

Routine cardscript::draping() { co_await start_routine("_draping", _draping()); }

Routine cardscript::_draping() {
  draging = false;
  co_await wait_frames(1);
}

void cardscript::on_trigger_enter_2d(Collider2D& other) {
  Object& pile_object = other.object();
  if (pile_object.name() != "A" && pile_object.name() != "B") return;
  auto* pile = pile_object.get_component<cardScriptAB>();
  card52* t = table();
  if (!pile || !t || !t->accepts_plays() || !fits(NowNum, pile->NowNum)) return;
  // The pile must take NowNum before refill replaces it with the next card's value.
  t->show(pile_object, NowNum);
  if (txtComponent) txtComponent->set_enabled(false);
  if (t->aud) {
    t->aud->clip = t->audclip[1];
    t->aud->play();
  }
  refill(*t);
}

void cardscript::refill(card52& t) {
  const std::string& n = object().name();
  const bool first_player = n == "1" || n == "2" || n == "3" || n == "4";
  int& counter = first_player ? card52::cnt1 : card52::cnt2;
  const Deck& deck = first_player ? card52::Num1 : card52::Num2;
  // The counter is the index of the last card taken, hence the increment before reading: at
  // kLastIndex - 1 the final card is dealt, and the next call empties the slot.
  if (counter >= kLastIndex) {
    t.show(object(), kEmpty);
    return;
  }
  t.show(object(), deck[++counter]);
  // The new card stays hidden under a dragging finger until a frame passes without a drag.
  if (Image* image = picture()) image->set_enabled(false);
  draging = false;
}

void cardscript::on_trigger_exit_2d(Collider2D&) {
  // Matters once the deck has run out: refill then returns without hiding the picture, so update
  // may have no reason to restore the label.
  if (txtComponent) txtComponent->set_enabled(true);
}

}  // namespace games::speed
