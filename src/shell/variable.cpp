/*
 * Registers the shared statics with the state registry under "variable." names, which makes them
 * readable by name; a new static needs its own line here.
 */
#include "shell/variable.hpp"

#include "platform/core/state_registry.hpp"

namespace shell {

REGISTER_STATE("variable.MatchPoint", variable::MatchPoint);
REGISTER_STATE("variable.CouseNo", variable::CouseNo);
REGISTER_STATE("variable.GameStart", variable::GameStart);
REGISTER_STATE("variable.GamePoint", variable::GamePoint);
REGISTER_STATE("variable.VSCOM", variable::VSCOM);
REGISTER_STATE("variable.TIMESTOP", variable::TIMESTOP);
REGISTER_STATE("variable.tutorialOn", variable::tutorialOn);

}  // namespace shell
