// The launch sequence of a game button. The launch-ad policy (which launch
// shows which network's interstitial) comes with the ad layer; until then
// every launch goes as one without an interstitial.

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "shell/main_menu.hpp"

namespace shell {

using namespace platform;

Routine main_menu::waitTime() {
  log_info("main_menu: no ad layer; launching ", gameName, " without an interstitial");
  co_await wait_real_seconds(3);
  co_await wait_frames(1);
  engine().load_scene(gameName);
  stop_routine("waitTime");
}

}  // namespace shell
