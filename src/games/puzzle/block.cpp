/*
 * Turns a drag into a move in the grid first and a moving picture second. on_drag waits for a
 * direction, then Enddrag looks up the target cell, updates the board's shared grid and the tile's
 * own cell, starts MoveBlock for the picture and tests for a completed pattern. EndDragEnable
 * reopens input a frame later. Each tile also writes its colour into its cell every frame, so the
 * grid follows the tiles.
 */
#include "games/puzzle/block.hpp"

#include <algorithm>

#include "games/puzzle/board_state.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/rect_transform.hpp"

namespace games::puzzle {

using namespace platform;

namespace {

constexpr float kSlideStep = 40;
constexpr int kSlideFrames = 3;

const char* slide_name(Drag direction) {
  switch (direction) {
    case Drag::right: return "MoveBlock_L";
    case Drag::up: return "MoveBlock_U";
    case Drag::left: return "MoveBlock_LE";
    default: return "MoveBlock_D";
  }
}

// A slide stops at once when the tile already stands at the board's edge.
bool at_edge(Drag direction, Vec3 p) {
  switch (direction) {
    case Drag::right: return p.x >= 90;
    case Drag::up: return p.y >= 140;
    case Drag::left: return p.x <= -190;
    default: return p.y <= -140;
  }
}

// Stops at the target instead of passing it: from 100 toward 130 in steps of 40 gives 130.
float step_toward(float from, float to, float step) {
  return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

}  // namespace

int block::board() const {
  Object* parent = object().parent();
  return parent ? board_of_parent_name(parent->name()) : -1;
}

void block::write_cell() { board_state(std::max(board(), 0)).A[zahyouX][zahyouY] = color; }

void block::start() {
  distance = 40;
  start_routine("Start1", Start1());
}

Routine block::Start1() {
  co_await wait_frames(1);
  Ev = EventSystem::current();
  write_cell();
  pos = object().get_component<RectTransform>();
}

// A colour assigned from outside reaches the grid here, without a call to Restart.
void block::update() { write_cell(); }

void block::Restart() {
  write_cell();
  pos = object().get_component<RectTransform>();
}

void block::on_pointer_down(const PointerEvent& event) { Startpos = event.position; }

void block::on_drag(const PointerEvent& event) {
  const int b = board();
  if (b < 0) return;
  const BoardState& state = board_state(b);
  if (state.DragDisable || state.Finished) return;
  dragpos = event.position - Startpos;
  if (draging != Drag::none) return;
  Drag direction = drag_direction(b, dragpos, zahyouX, distance);
  if (direction == Drag::none) return;
  draging = direction;
  Enddrag();
  // Enddrag has zeroed Startpos, so another drag event before a new press would measure from (0,
  // 0). The event system stays off until EndDragEnable runs.
  if (Ev) Ev->set_enabled(false);
}

void block::Enddrag() {
  const int b = board();
  if (b >= 0 && !board_state(b).DragDisable) {
    BoardState& state = board_state(b);
    // A move attempt withdraws the unlocked goal; the test below grants it again if the grid shows
    // a completed pattern.
    state.LastOne = false;
    Cell from{zahyouX, zahyouY};
    if (auto to = slide_target(b, from, static_cast<Drag>(draging), state.A)) {
      // write_cell fills only the tile's current cell, so the old one must be emptied here or the
      // colour would stand in two cells.
      state.A[from.x][from.y] = kEmpty;
      zahyouX = static_cast<uint8_t>(to->x);
      zahyouY = static_cast<uint8_t>(to->y);
      start_slide(static_cast<Drag>(draging));
      if (auto* sound = object().parent()->get_component<AudioSource>()) sound->play();
    }
    write_cell();
    // The test reads the grid, so it has to follow write_cell. A board that is waiting for its
    // deal or has finished does not unlock the goal.
    if (!state.Redealing && !state.Finished && completed(b, state.A)) state.LastOne = true;
    draging = Drag::none;
  }
  dragpos = {};
  Startpos = {};
  start_routine("EndDragEnable", EndDragEnable());
}

void block::start_slide(Drag direction) { start_routine(slide_name(direction), MoveBlock(direction)); }

Routine block::MoveBlock(Drag direction) {
  const char* name = slide_name(direction);
  BoardState& state = board_state(board());
  // EndDragEnable lifts this lock after one frame, before the slide is over, so a new drag can
  // catch the tile on its way.
  state.DragDisable = true;
  Vec3 p = transform().local_position();
  if (at_edge(direction, p)) {
    stop_routine(name);
    co_return;
  }
  // A tile turned back mid-slide ends on its cell: the earlier slide gives way
  // and the target comes from the grid, not from where the tile stands.
  for (Drag other : {Drag::right, Drag::up, Drag::left, Drag::down})
    if (other != direction) stop_routine(slide_name(other));
  const Vec2 target = cell_position(board(), {zahyouX, zahyouY});
  for (int frame = 1; frame <= kSlideFrames; ++frame) {
    co_await wait_frames(1);
    p = transform().local_position();
    // The first two frames step by at most 40 on each axis and the third lands on the target: a
    // move of 140 shows at 40, 80 and 140.
    if (frame < kSlideFrames) {
      p.x = step_toward(p.x, target.x, kSlideStep);
      p.y = step_toward(p.y, target.y, kSlideStep);
    } else {
      p.x = target.x;
      p.y = target.y;
    }
    transform().set_local_position(p);
  }
  co_await wait_frames(1);
  stop_routine(name);
}

Routine block::EndDragEnable() {
  co_await wait_frames(1);
  board_state(std::max(board(), 0)).DragDisable = false;
  if (Ev) Ev->set_enabled(true);
  stop_routine("EndDragEnable");
}

}  // namespace games::puzzle
