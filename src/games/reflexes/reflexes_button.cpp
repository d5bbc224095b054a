/*
 * Turns a press, drag and release into an answer and compares it with the one Active stored for
 * the target. A right answer fades the button out and ends by switching off the sprite's pointer
 * hits, which is the signal the board's wave waits for through cleared(). A wrong answer shakes
 * the button and arms it again, so the wave cannot move on until the target is answered rightly.
 * rayCas gates all gestures and is off while either animation runs.
 */
#include "games/reflexes/reflexes_button.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"

namespace games::reflexes {

using namespace platform;

namespace {
constexpr int kFadeFrames = 20;
// The steps add up to zero, so a shake ends at the scale it began with.
constexpr float kShake[] = {0.02f, 0.02f, -0.02f, -0.02f};
}

bool ReflexesButton::on_board1() const {
  Object* parent = object().parent();
  return parent && parent->name() == "Canvas1";
}

// A button without a sprite counts as cleared, so a wave does not wait for it.
bool ReflexesButton::cleared() const { return !sprite || !sprite->raycast_target; }

void ReflexesButton::grow(float by) {
  Vec3 s = transform().local_scale();
  transform().set_local_scale({s.x + by, s.y + by, s.z});
}

void ReflexesButton::Active(int X, Vec2 Pos, int num) {
  if (rect) rect->set_anchored_position(Pos);
  transform().set_local_scale({2, 2, 1});
  _A = expected_answer(num, on_board1());
  // A kind out of range, or one without a face, leaves the previous picture in place.
  if (sprite && num >= 0 && num < kKindCount && faces[num]) sprite->sprite = faces[num];
  if (Allow) {
    Vec3 own = transform().local_euler_angles();
    Allow->transform().set_local_euler_angles({own.x, own.y, arrow_angle(num, on_board1())});
  }
  // Any other X only places and dresses the button. The tutorial passes 3 to show a target that
  // does not react to touches.
  if (X != 0) return;
  rayCas = true;
  if (Allow) Allow->set_active(_A != kTap);
  if (sprite) {
    sprite->set_alpha(1);
    sprite->raycast_target = true;
  }
}

void ReflexesButton::on_pointer_down(const PointerEvent& event) {
  if (rayCas) TochStartPos = event.position;
}

void ReflexesButton::on_drag(const PointerEvent& event) {
  // Each drag event overwrites A with the offset from the press point, so the last position
  // counts: 30 to the right and then back to 10 reads as a tap.
  if (rayCas) A = read_swipe(event.position.x - TochStartPos.x);
}

void ReflexesButton::on_pointer_up(const PointerEvent&) {
  if (!rayCas) return;
  // A release always answers a tap target.
  if (_A == kTap) A = kTap;
  start_routine("Anim", Anim());
}

void ReflexesButton::on_end_drag(const PointerEvent&) {
  if (rayCas) start_routine("Anim", Anim());
}

Routine ReflexesButton::Anim() { co_await _Anim(); }

Routine ReflexesButton::_Anim() {
  if (A == _A) {
    rayCas = false;
    if (audioPlayer && AudClip[0]) audioPlayer->play_one_shot(*AudClip[0]);
    // Runs 21 steps with 20 waits, as the last step only tidies up. Alpha drops by 0.1 a step and
    // is near zero after ten, so the button stays uncleared for about ten more frames after it has
    // vanished.
    for (int step = 1; step <= kFadeFrames + 1; ++step) {
      if (step <= 3) {
        grow(0.02f);
        if (Allow) Allow->set_active(false);
      }
      if (sprite && sprite->alpha() > 0.01f) sprite->set_alpha(sprite->alpha() - 0.1f);
      if (step == kFadeFrames + 1) {
        A.clear();
        _A.clear();
        // Has to come last: from here on cleared() is true and the board may reuse this button for
        // its next wave.
        if (sprite) sprite->raycast_target = false;
      } else {
        co_await wait_frames(1);
      }
    }
    co_return;
  }
  if (audioPlayer && AudClip[1]) audioPlayer->play_one_shot(*AudClip[1]);
  rayCas = false;
  // A shake in place: out, out, in, in, twice over, each with a frame's hold.
  for (int round = 0; round < 2; ++round)
    for (float by : kShake) {
      grow(by);
      co_await wait_frames(1);
      co_await wait_frames(1);
    }
  rayCas = true;
}

}  // namespace games::reflexes
