/*
 * Carries one board from a solved puzzle to the next. Restart raises Redealing and starts wait,
 * which pauses, chooses the next deck for the level, writes it to the tiles, lowers the flag and
 * restarts the goal tile. The flags live in the state that board_state returns for the board's
 * index, while the level comes from the menu data on the scene's canvas.
 */
#include "games/puzzle/puzzle_board.hpp"

#include "games/puzzle/block.hpp"
#include "games/puzzle/board_state.hpp"
#include "games/puzzle/image_hits.hpp"
#include "games/puzzle/ko_obj.hpp"
#include "games/puzzle/last_one.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/image.hpp"

namespace games::puzzle {

using namespace platform;

namespace {
constexpr const char* kTileName = "SVG Image";
}

void PuzzleBoard::start() {
  BoardState& state = board_state(board_);
  // The scene builds no tile at column 1, row 1, so the grid starts with its gap there.
  state.A[1][1] = kEmpty;
  state.LastOne = false;
  state.DragDisable = false;
  state.Redealing = false;
  state.Finished = false;
}

ko_obj* PuzzleBoard::menu_data() const {
  Object* canvas = scene().find_any("Canvas");
  return canvas ? canvas->get_component<ko_obj>() : nullptr;
}

Level PuzzleBoard::level() const {
  ko_obj* data = menu_data();
  return data ? level_from(data->Difficulty) : Level::none;
}

// The name test leaves out the frame, goal and tutorial parts, which are children too; the order
// decides which deck entry a tile gets.
std::vector<block*> PuzzleBoard::tiles() const {
  std::vector<block*> out;
  for (Transform* child : transform().children())
    if (child->object().name() == kTileName)
      if (auto* tile = child->object().get_component<block>()) out.push_back(tile);
  return out;
}

SpriteRef PuzzleBoard::face_of(const std::string& value) const {
  if (value == "red") return red;
  if (value == "blue") return blue;
  if (value == "yellow") return yellow;
  if (value.size() == 1 && value[0] >= '0' && value[0] <= '9') {
    size_t digit = static_cast<size_t>(value[0] - '0');
    if (digit < sprite.size()) return sprite[digit];
  }
  return nullptr;
}

void PuzzleBoard::deal(const Deck& deck) {
  std::vector<block*> faces = tiles();
  // Tiles stay in their current cells; only value and sprite change, and the shorter of the two
  // lists ends the deal.
  for (size_t k = 0; k < faces.size() && k < deck.size(); ++k) {
    faces[k]->color = deck[k];
    if (auto* image = faces[k]->object().get_component<Image>()) image->sprite = face_of(deck[k]);
  }
}

void PuzzleBoard::set_tile_hits(bool on) {
  for (block* tile : tiles()) set_image_hits(&tile->object(), on);
}

void PuzzleBoard::hide_tutorial_parts() {
  for (const char* part : {"tutorial", "finger"})
    if (Object* o = object().find_child(part)) o->set_active(false);
}

void PuzzleBoard::Restart(int cnt) {
  board_state(board_).Redealing = true;
  start_routine("wait", wait(cnt));
  board_state(board_).DragDisable = false;
}

Routine PuzzleBoard::wait(int cnt) {
  co_await wait_seconds(2);
  const Level l = level();
  if (l == Level::nomal || l == Level::hard) {
    next_puzzle(l, cnt, decks, engine().random());
    deal(board_values(l, board_, current_deck(l, decks)));
  } else if (l == Level::tutorial) {
    set_tile_hits(false);
  }
  // Lowered only after the deal, so Redealing covers the whole time the old faces still show.
  board_state(board_).Redealing = false;
  if (Object* goal = object().find_child("GOAL"))
    if (auto* last = goal->get_component<Last_one>()) last->Restart();
  stop_routine("wait");
}

Routine PuzzleBoard::blink_locks() {
  for (int i = 0; i < 8; ++i) co_await wait_seconds(0.25);
}

}  // namespace games::puzzle
