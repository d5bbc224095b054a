/*
 * Writes the screen size to a label once at start, so later size changes are not shown.
 */
#include "shell/debug_text.hpp"

#include <string>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/ui/text.hpp"

namespace shell {

using namespace platform;

namespace {
// The label must sit on the component's own object; without one only a warning is logged.
void show(Component& c, const std::string& text) {
  if (auto* label = c.object().get_component<Text>()) label->text = text;
  else log_warning(c.class_name(), ": ", c.object().name(), " has no label");
}
}  // namespace

void debugText::start() { show(*this, std::to_string(engine().screen().width)); }

void debugTxt::start() {
  const Screen& s = engine().screen();
  show(*this, "width =" + std::to_string(s.width) + "||   height =" + std::to_string(s.height));
}

}  // namespace shell
