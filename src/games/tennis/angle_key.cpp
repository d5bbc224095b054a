/*
 * Leaves rounding and formatting entirely to the shell's short float text.
 */
#include "games/tennis/angle_key.hpp"

#include "shell/short_float.hpp"

namespace games::tennis {

std::string angle_key(float degrees) { return shell::short_float(degrees); }

}  // namespace games::tennis
