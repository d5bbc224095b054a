/*
 * Writes the label beside it once, at start, and only while variable::VSCOM is set; otherwise the
 * text stays as built. An object without a label is logged and skipped.
 */
#include "shell/mode_1p_2p_view.hpp"

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/services/preferences.hpp"
#include "platform/ui/text.hpp"
#include "shell/short_float.hpp"
#include "shell/variable.hpp"

namespace shell {

using namespace platform;

void mode1P2PView::start() {
  if (!variable::VSCOM) return;
  auto* label = object().get_component<Text>();
  if (!label) {
    log_warning("mode1P2PView: ", object().name(), " has no label");
    return;
  }
  label->text = "1 player mode";
  if (object().name() == "TextJumpGolf") {
    // Shows 0 when no score is stored.
    label->text += "\nBestRecord: " + short_float(prefs().get_float("JumpGolfScore", 0));
  }
}

}  // namespace shell
