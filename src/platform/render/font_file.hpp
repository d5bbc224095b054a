#pragma once
// Finds the one font that covers Latin, Japanese, Chinese and Korean through
// fontconfig (Debian's Noto Sans CJK).

#include <optional>
#include <string>

namespace platform {

struct FontFile {
  std::string path;
  int face_index = 0;  // inside a collection (.ttc)
};

// Empty, with the reason logged, when no font with those languages is installed.
std::optional<FontFile> find_cjk_font();

}  // namespace platform
