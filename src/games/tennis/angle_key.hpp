#pragma once
// A turn angle written as the text both rackets look their tables up by.
// Seven significant digits, so float noise still finds its row: 339.99997
// reads "340", 20.000002 reads "20"; a real fraction stays one ("20.5").

#include <string>

namespace games::tennis {

std::string angle_key(float degrees);

}  // namespace games::tennis
