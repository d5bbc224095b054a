/*
 * Steps the label through three texts in a coroutine until the match phase or a press ends it.
 */
#include "games/golf/skip_button.hpp"

#include "games/golf/jump_golf_rules.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/text.hpp"
#include "shell/variable.hpp"

namespace games::golf {

using namespace platform;

void skipButton::start() { start_routine("Upd", Upd()); }

Routine skipButton::Upd() {
  label_ = object().get_component_in_children<Text>(true);
  co_await wait_frames(1);
  while (true) {
    // The phase is tested once per round of three texts, so the label can outlast the match start
    // by about 1.2 s.
    if (shell::variable::GameStart == jump::phase::match) {
      if (label_) label_->set_enabled(false);
      co_return;
    }
    for (const char* text : {"SKIP", "SKIP.", "SKIP.."}) {
      if (label_) label_->text = text;
      co_await wait_seconds(0.4);
    }
  }
}

void skipButton::on_pointer_down(const PointerEvent&) {
  stop_routine("Upd");
  practiceSkip = true;
  if (label_) label_->set_enabled(false);
}

}  // namespace games::golf
