#pragma once
// The Speed table on "Canvas1": deals, runs the start and restart countdowns,
// opens the centre piles, shows the result once a hand is empty, counts
// stalled seconds and flips a fresh card from each deck onto the piles.

#include <array>
#include <string>
#include <vector>

#include "games/speed/rules.hpp"
#include "platform/core/component.hpp"
#include "platform/ui/sprite.hpp"

namespace platform {
class AudioSource;
struct AudioClip;
class Image;
class Object;
class Text;
}  // namespace platform

namespace games::speed {

// Indices into tranp: hand slots 0..7, then the piles.
inline constexpr int kPileA = 8;
inline constexpr int kPileB = 9;

// The picture "SVG Image" of a card object, or null.
platform::Image* card_picture(platform::Object& card_object);

class card52 : public platform::Component {
  COMPONENT_CLASS(card52)
 public:
  // The deck, reordered by each shuffle; one that is not 52 valid cards falls back to the standard deck.
  std::vector<std::string> card = standard_deck();
  platform::AudioSource* aud = nullptr;
  // [0] countdown and stall beep, [1] card played.
  std::array<const platform::AudioClip*, 2> audclip{};
  // While set the per-frame work does nothing: before the countdown and during a restart.
  bool startOneTime = true;
  platform::Text* t1 = nullptr;  // countdown glyphs
  inline static Marks cdMark1{}, cdMark2{};
  // [0] the blank card, [v] the face of rank v.
  std::array<platform::SpriteRef, 14> cardSprite{};
  inline static Deck Num1{}, Num2{};
  // Index of the last card taken from each deck.
  inline static int cnt1 = 0, cnt2 = 0;
  // "1".."8", "A", "B".
  std::array<platform::Object*, 10> tranp{};
  float time = 0;
  bool can_move = false;
  int noting = 0;  // ticks counted without a playable card
  inline static bool Win1P = false, Win2P = false;
  platform::Object* menu = nullptr;  // the result menu
  std::array<platform::Text*, 2> wintext{};
  bool StartSw = true;  // the first countdown of this table is still to come

  void start() override;
  void update() override;
  void on_destroy() override;

  platform::Routine coroutinUpdate();
  platform::Routine coroutinUpdate2();
  // Deals again and counts down to a fresh game; hides the result menu.
  void Restart();
  // The tutorial's demonstration layout: pictures and texts only.
  void TutorialStart();
  // Shows "0" and the picture cardSprite[cardNo] on the objects tranp[k], k in num; values untouched.
  void card_def(const std::vector<int>& num, int cardNo);

  // Whether a card may go onto a pile now: the table is open, the tutorial is
  // not running and both hands still hold a card.
  bool accepts_plays() const;
  // Shows value v on the card object: its label, its value and its picture.
  void show(platform::Object& card_object, int v);
  platform::SpriteRef sprite_for(int v) const;
  int value(int index) const;

 private:
  void deal();
  void beep();
  platform::Routine count_down();
  void open_piles();
  void show_result();
  void stall_tick();
  void flip();
  Hands hands() const;
};

}  // namespace games::speed
