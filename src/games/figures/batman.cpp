/*
 * Starts a routine that waits one frame at a time, forever.
 */
#include "games/figures/batman.hpp"

namespace games::figures {

using namespace platform;

void BATMAN::start() { start_routine("UPD", UPD()); }

Routine BATMAN::UPD() {
  for (;;) co_await wait_frames(1);
}

}  // namespace games::figures
