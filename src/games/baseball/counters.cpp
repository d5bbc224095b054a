/*
 * Asks the engine on each call, so the answer follows scene changes.
 */
#include "games/baseball/counters.hpp"

#include "platform/core/engine.hpp"

namespace games::baseball {

bool in_computer_scene() { return platform::engine().scene().name() == kComputerScene; }

}  // namespace games::baseball
