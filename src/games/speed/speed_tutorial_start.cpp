/*
 * Plays a scripted demonstration in which two mirrored fingers carry cards to the piles while
 * labels explain the rules. The press handler marks the tutorial as running and switches the
 * computer off; TutorialStart then blocks card touches, fades the panel and hands over to
 * tutorial1. That script works in order: take_pair notes a pair of slots and their homes, and
 * move_fingers carries and lands the pair. At the end the scene is loaded again for a real game.
 */
#include "games/speed/speed_tutorial_start.hpp"

#include "games/speed/card52.hpp"
#include "games/speed/panel_fade.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/langini.hpp"
#include "shell/localized.hpp"
#include "shell/variable.hpp"

namespace games::speed {

using namespace platform;
using shell::variable;

namespace {

// Entries 0 to 6 of the script, per language.
const std::array<shell::Localized, 7> kTexts = {{
    {"★ Rules ★\nSpeed \u200B\u200Bis a game played by two people using playing cards.", "★　ルール★\nスピードはトランプのカードを使って2人で遊ぶゲームです", "★   Aturan★\n Permainan ini adalah permainan yang dimainkan oleh dua orang dengan menggunakan kartu remi.", "★　规则★\nSpeed是两个人用纸牌玩的游戏", "★　규칙★\nSpeed 는 트럼프 카드를 사용하여 2 명에서 노는 게임입니다"},
    {"The winner is the one who quickly puts out the cards with the numbers connected and runs out of cards on hand.", "数字の繋がったカードを素早く出し、手持ちのカードが先に無くなった方が勝ちとなります", "Lepaskan kartu angka 1 plus atau 1 minus\nAnda menang jika Anda kehabisan semua kartu Anda", "获胜者是快速取出相关牌并用完手中牌的人。", "번호가 계속되고있는 카드를 빨리 내고 소지하고있는 카드가 없어진 것을이 승리합니다."},
    {"Match the cards so that each card played is one up or one down.", "台札に対して\n", "Tambahkan kartu plus 1 atau minus 1 ke kartu tengah", "例）如果号码是 3，则可以连接 2 和 4。\n如果数字是 6，则可以连接 7 和 8。", "숫자가 이어질 카드를"},
    {"I will take out the cards from the player's hand.", "自分の手札より\n素早く出していきます", "Tempatkan dari kartu yang Anda miliki", "从你自己的卡片yn将它们放置在中央卡存储区域。", "자신이 소지하고있는 카드에게서\n신속하게 내서갑니다"},
    {"Below 1 is 13.\nAbove 13 is 1.", "13(K)と1は繋がります", "13 (K) dan 1 dapat dihubungkan.", "13(K)可接1", "13 (K)과 1은 계속되고 있습니다"},
    {"", "先に手持ちのカードが\nなくなった人が勝ちです", "Ini adalah permainan yang bersaing untuk kecepatan.", "先用完牌的人获胜。", "소지하고있는 카드가 없어진 사람이 승리입니다"},
    {"Let's play", "それでは対戦してみましょう", "Let's play", "Let's play", "대전 보자"},
}};

// move_fingers counts in tens, so 110 is the twelfth step (i = 11). It has to stay a multiple of
// ten, or the equality test in land_or_carry would not match and the pair would not be cleared.
constexpr int kLandingCounter = 110;

auto unpaused() {
  return wait_while([] { return variable::TIMESTOP; });
}

void move_by(Object& o, Vec2 d) { o.transform().set_local_position(o.transform().local_position() + Vec3{d, 0}); }

}  // namespace

void SpeedTutorialStart::on_pointer_down(const PointerEvent&) {
  Object* panel = object().parent();
  if (!panel) return;
  close_panel_buttons(*panel);
  if (Object* caption = panel->find_child("Text")) caption->set_active(false);
  variable::tutorialOn = true;
  if (Object* canvas = scene().find_with_tag("canvas"))
    if (Object* cpu = canvas->find_child("CPU")) cpu->set_active(false);
  if (auto* click = panel->get_component<AudioSource>()) click->play();
  start_routine("TutorialStart", TutorialStart());
}

Routine SpeedTutorialStart::TutorialStart() {
  Object* table_object = object().parent() ? object().parent()->parent() : nullptr;
  // The button's grandparent is the canvas that holds the table. With raycasts off on the slot and
  // pile labels, a player's touch cannot disturb the scripted cards.
  if (card52* table = table_object ? table_object->get_component<card52>() : nullptr)
    for (Object* card : table->tranp)
      if (auto* label = card ? card->get_component<Text>() : nullptr) label->raycast_target = false;
  co_await start_routine("fadeanim", fadeanim());
  co_await start_routine("tutorial1", tutorial1());
}

Routine SpeedTutorialStart::fadeanim() { return panel_fade(*object().parent(), kTutorialFade); }

Routine SpeedTutorialStart::Imagefade(Image* A) {
  if (A) co_await image_fade(A->object());
}

// Five rounds of 0.4 s, two seconds in all, ending with the objects shown. A pause is honoured
// between rounds, not within one.
Routine SpeedTutorialStart::Flicker(std::vector<Object*> A) {
  for (int i = 0; i < 5; ++i) {
    if (variable::TIMESTOP) co_await unpaused();
    for (Object* o : A) o->set_active(false);
    co_await wait_real_seconds(0.2);
    for (Object* o : A) o->set_active(true);
    co_await wait_real_seconds(0.2);
  }
}

void SpeedTutorialStart::textUpdate(std::string_view A) {
  for (Text* label : TutorialText)
    if (label) label->text = std::string(A);
}

// Leaves out missing table entries, so Flicker can use each pointer without a test.
std::vector<Object*> SpeedTutorialStart::cards(std::initializer_list<int> indices) const {
  std::vector<Object*> out;
  for (int k : indices)
    if (table_ && table_->tranp[k]) out.push_back(table_->tranp[k]);
  return out;
}

// Setting the angles replaces all three, so the second finger's half turn has to be given again
// with the tilt.
void SpeedTutorialStart::press(bool down) {
  const float tilt = down ? 20.0f : 0.0f;
  if (finger[0]) finger[0]->transform().set_local_euler_angles({tilt, 0, 0});
  if (finger[1]) finger[1]->transform().set_local_euler_angles({tilt, 0, -180});
}

// Must run before the pair moves, since the homes are read from the current positions. Slot 3
// pairs with 7, player 2's mirrored slot.
void SpeedTutorialStart::take_pair(int slot) {
  pair_ = slot;
  for (int p = 0; p < 2; ++p)
    if (table_) pair_home_[p] = table_->tranp[slot + 4 * p]->transform().local_position();
}

// Needs a table and an earlier take_pair. Steps 0 to 10 carry the pair, opposite ways; the twelfth
// clears both slots once, sends them home and puts the rank on the piles. Later steps only repeat
// the last two, which changes nothing more.
void SpeedTutorialStart::land_or_carry(int counter, Vec2 step, int rank) {
  Object& mine = *table_->tranp[pair_];
  Object& theirs = *table_->tranp[pair_ + 4];
  if (counter < kLandingCounter) {
    move_by(mine, step);
    move_by(theirs, -step);
    return;
  }
  if (counter == kLandingCounter) table_->card_def({pair_, pair_ + 4}, 0);
  mine.transform().set_local_position(pair_home_[0]);
  theirs.transform().set_local_position(pair_home_[1]);
  table_->card_def({kPileA, kPileB}, rank);
}

// A landing_rank of 0 moves the fingers alone. To land a card, steps must be at least 12; the
// script uses 15, so the fingers glide on for a few steps after the card has landed.
Routine SpeedTutorialStart::move_fingers(int steps, Vec2 step, int landing_rank) {
  for (int i = 0; i < steps; ++i) {
    const int counter = 10 * i;
    if (variable::TIMESTOP) co_await unpaused();
    for (int p = 0; p < 2; ++p)
      if (finger[p]) move_by(finger[p]->object(), p == 0 ? step : -step);
    if (landing_rank && table_) land_or_carry(counter, step, landing_rank);
    co_await wait_real_seconds(0.02);
  }
}

Routine SpeedTutorialStart::tutorial1() {
  for (Text* label : TutorialText)
    if (label) label->object().set_active(true);
  co_await wait_frames(1);

  // The language is read once here, so the whole script stays in one language.
  for (size_t i = 0; i < texts_.size(); ++i) texts_[i] = shell::localized(kTexts[i], shell::Langini::Lang).value_or("");
  textUpdate(texts_[0]);
  co_await wait_real_seconds(3);
  textUpdate(texts_[1]);
  co_await wait_real_seconds(1);
  if (Object* canvas = scene().find("Canvas1")) table_ = canvas->get_component<card52>();
  if (!table_) co_return;
  co_await wait_real_seconds(2);
  for (Image* f : finger)
    if (f) f->object().set_active(true);
  co_await wait_real_seconds(2);

  // Built outside the awaits: GCC keeps no brace-list temporaries across a suspension.
  const std::vector<Object*> piles = cards({kPileA, kPileB});
  const std::vector<Object*> hands = cards({0, 1, 2, 3, 4, 5, 6, 7});
  const std::vector<Object*> kings = cards({0, 4});
  textUpdate("");
  table_->TutorialStart();
  // kTutorialFade leaves the panel's own image standing, so it is faded here, once the table has
  // been set up.
  co_await Imagefade(object().parent()->get_component<Image>());
  textUpdate(texts_[2]);
  co_await Flicker(piles);
  co_await wait_real_seconds(2);
  textUpdate(texts_[3]);
  co_await Flicker(hands);
  co_await wait_real_seconds(2);

  textUpdate("");
  // 21 steps of 15 make 315: the first finger rises from y -540 to -225, the row of slot "4",
  // while the second comes down to slot "8".
  co_await move_fingers(21, {0, 15});
  press(true);
  take_pair(3);
  co_await wait_real_seconds(2);
  // 15 steps of 15 take the finger the 225 up to pile B, but the card lands after 11 of them, 165
  // on its way.
  co_await move_fingers(15, {0, 15}, 3);
  press(false);
  co_await wait_real_seconds(1);
  // 15 times (-10, -15) is (-150, -225): from B at (225, 0) back down to slot "3" at (75, -225).
  // The following paths are chained the same way, so changing one shifts all those after it.
  co_await move_fingers(15, {-10, -15});
  press(true);
  co_await wait_real_seconds(1);
  take_pair(2);
  co_await move_fingers(15, {5, 15}, 2);
  co_await move_fingers(15, {-15, -15});
  press(true);
  co_await wait_real_seconds(1);
  take_pair(1);
  co_await move_fingers(15, {-5, 15}, 1);
  co_await move_fingers(15, {-5, -15});
  press(false);
  co_await wait_real_seconds(1);
  press(true);
  take_pair(0);
  co_await wait_real_seconds(1);
  textUpdate(texts_[4]);
  co_await Flicker(kings);
  co_await Flicker(piles);
  co_await wait_real_seconds(2);
  textUpdate("");
  co_await wait_real_seconds(1);
  // The finger now goes from slot "1" straight up to A. The ranks laid were 3, 2 and 1, so 13
  // landing next shows the wrap that the text has just explained.
  co_await move_fingers(15, {0, 15}, 13);

  textUpdate(texts_[5]);
  for (Image* f : finger)
    if (f) f->object().set_active(false);
  co_await wait_real_seconds(3);
  textUpdate(texts_[6]);
  co_await wait_real_seconds(3);
  // Cleared before the reload because speed_CPU::start returns at once while it is set, which
  // would leave the next game without a computer player.
  variable::tutorialOn = false;
  engine().load_scene("speed");
}

}  // namespace games::speed
