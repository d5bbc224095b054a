#include "games/puzzle/last_one.hpp"

#include "games/puzzle/block.hpp"
#include "games/puzzle/board_state.hpp"
#include "games/puzzle/ko_obj.hpp"
#include "games/puzzle/puzzle_board.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/text.hpp"
#include "shell/ui_kit.hpp"

namespace games::puzzle {

using namespace platform;

namespace {
constexpr float kSwipe = 50;
constexpr float kIntoGap = 150;
}  // namespace

int Last_one::board() const {
  Object* parent = object().parent();
  return parent ? board_of_parent_name(parent->name()) : -1;
}

void Last_one::start() { setPos = transform().position().xy(); }

void Last_one::on_pointer_down(const PointerEvent& event) { Startpos = event.position; }

void Last_one::on_drag(const PointerEvent& event) {
  dragpos = event.position - Startpos;
  const int b = board();
  // A solved puzzle counts once: no swipe while the board waits for its next
  // deal, and none once the match is over.
  if (b < 0 || board_state(b).Redealing || board_state(b).Finished) return;
  if (dragpos.x > kSwipe && board_state(1).LastOne && b == 1) draging = 2;
  if (dragpos.x < -kSwipe && board_state(0).LastOne && b == 0) draging = 1;
}

void Last_one::on_end_drag(const PointerEvent&) {
  if (draging != 1 && draging != 2) return;
  const int b = draging == 2 ? 1 : 0;
  draging = 0;
  // The board may have closed since the swipe began: the other player won, or
  // this board broke its pattern with another finger.
  const BoardState& state = board_state(b);
  if (state.Finished || state.Redealing || !state.LastOne) return;
  ++cnt;
  Vec3 p = transform().local_position();
  p.x += b == 1 ? kIntoGap : -kIntoGap;
  transform().set_local_position(p);
  if (!scrpt || cnt != scrpt->matchPoint) {
    board_state(b).LastOne = false;
    if (auto* controller = obj ? obj->get_component<PuzzleBoard>() : nullptr) controller->Restart(cnt);
    return;
  }
  win_match();
}

void Last_one::win_match() {
  for (Object* panel : {txt1, txt2}) {
    if (!panel) continue;
    panel->set_active(true);
    shell::slide_in(panel);
    shell::slide_out(panel);
  }
  if (text1) text1->text = "WIN";
  if (text2) text2->text = "LOSE";
  cnt = 0;
  // The result stands: neither board takes input until the reload.
  for (int board : {0, 1}) board_state(board).Finished = true;
}

void Last_one::Restart() {
  transform().set_position({setPos, transform().position().z});
  if (!obj) return;
  for (Transform* child : obj->transform().children())
    if (child->object().name() == "SVG Image")
      if (auto* tile = child->object().get_component<block>()) tile->Restart();
}

}  // namespace games::puzzle
