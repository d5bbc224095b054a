/*
 * Counts presses down on the label and ends the race at zero. A press that leaves a count above
 * zero plays a short pulse, while the one that reaches zero fades the button out and then starts
 * GameFinish on the controller with this button's player number. The tutorial drives the same
 * count through its own entry point and sets Tutorial, which holds back the result.
 */
#include "games/reflexes/reflexes_final.hpp"

#include <string>

#include "games/reflexes/game_con.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace games::reflexes {

using namespace platform;

namespace {
// Three frames out, three back in.
constexpr float kPulse[] = {0.02f, 0.02f, 0.02f, -0.02f, -0.02f, -0.02f};
}  // namespace

void ReflexesFinal::grow(float by) {
  Vec3 s = transform().local_scale();
  transform().set_local_scale({s.x + by, s.y + by, s.z});
}

void ReflexesFinal::Active(int X) {
  if (txt) txt->object().set_active(true);
  transform().set_local_scale({2, 2, 1});
  // Only X 0 lets touches through. The tutorial's X 3 makes the button visible while real presses
  // are still ignored.
  if (X == 0) {
    rayCas = true;
    if (sprite) sprite->raycast_target = true;
  }
  if ((X == 0 || X == 3) && sprite) sprite->set_alpha(1);
}

void ReflexesFinal::on_pointer_down(const PointerEvent& event) {
  if (rayCas) TochStartPos = event.position;
}

void ReflexesFinal::on_pointer_up(const PointerEvent&) {
  if (!rayCas) return;
  if (audioPlayer && AudClip) audioPlayer->play_one_shot(*AudClip);
  count_down();
  if (cnt != 0)
    start_routine("Anim2", Anim2());
  else
    start_routine("Anim", Anim());
}

void ReflexesFinal::tutorialButtonpush() {
  count_down();
  if (cnt != 0) {
    start_routine("Anim2", Anim2());
  } else {
    // Must be set before Anim starts, because Anim reads it at its end to decide whether to report
    // a finish.
    Tutorial = true;
    start_routine("Anim", Anim());
  }
}

void ReflexesFinal::count_down() {
  --cnt;
  if (txt) txt->text = std::to_string(cnt);
}

Routine ReflexesFinal::Anim2() {
  // Presses are ignored during the six frames of the pulse, so quick repeated touches count once
  // per pulse.
  rayCas = false;
  for (float by : kPulse) {
    grow(by);
    co_await wait_frames(1);
  }
  rayCas = true;
}

Routine ReflexesFinal::Anim() {
  rayCas = false;
  for (int i = 0; i < 3; ++i) {
    grow(0.02f);
    co_await wait_frames(1);
  }
  // The label is hidden in one go because the fade below changes only the sprite's alpha.
  if (txt) txt->object().set_active(false);
  for (int i = 0; i < 20; ++i) {
    // Full alpha is used up after about ten of the twenty frames; the rest is a short pause before
    // the result.
    if (sprite && sprite->alpha() > 0.01f) sprite->set_alpha(sprite->alpha() - 0.1f);
    co_await wait_frames(1);
  }
  if (sprite) sprite->raycast_target = false;
  if (!Tutorial && sc) co_await sc->start_routine("GameFinish", sc->GameFinish(pn));
}

}  // namespace games::reflexes
