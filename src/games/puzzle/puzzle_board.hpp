#pragma once
// What both board controllers share: the faces, the decks, the deal, the
// re-deal after a solved puzzle and the scripted tutorial. Board 0
// (block_colors) and board 1 (block_colors1) differ in who deals and in the
// tutorial's extras.

#include <string>
#include <vector>

#include "games/puzzle/rules.hpp"
#include "platform/core/component.hpp"
#include "platform/ui/sprite.hpp"

namespace platform {
class Object;
}

namespace games::puzzle {

class block;
class ko_obj;

class PuzzleBoard : public platform::Component {
 public:
  platform::SpriteRef red, blue, yellow, green;
  Decks decks;  // colors, Num, Num1, Num2
  // Digit faces by digit value, 0 to 7.
  std::vector<platform::SpriteRef> sprite;
  platform::Object* blockinTutorial = nullptr;

  void start() override;

  // Called by the board's goal tile with the puzzles solved so far.
  void Restart(int cnt);
  platform::Routine wait(int cnt);
  platform::Routine tutrial();

 protected:
  explicit PuzzleBoard(int board) : board_(board) {}

  // The scene's menu data on the object "Canvas", or null.
  ko_obj* menu_data() const;
  Level level() const;
  // Gives the tiles, in child order, the faces of the deck.
  void deal(const Deck& deck);
  void set_tile_hits(bool on);
  void hide_tutorial_parts();
  std::vector<block*> tiles() const;
  platform::SpriteRef face_of(const std::string& value) const;

  // Board 0's parts of the tutorial; board 1 only waits where board 0 acts.
  virtual void tutorial_began() {}
  virtual platform::Routine blink_locks();
  virtual void tutorial_ended() {}

 private:
  int board_;
};

}  // namespace games::puzzle
