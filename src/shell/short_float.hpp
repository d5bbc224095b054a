#pragma once
// The one short text of a float the games show and look up: up to seven
// significant digits, so float noise reads as the number meant (339.99997
// is "340") and a time reads "41.5", not "41.500000".

#include <string>

namespace shell {

std::string short_float(float value);

}  // namespace shell
