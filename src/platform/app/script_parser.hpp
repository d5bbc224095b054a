#pragma once
// Splits a scenario script into lines of words. A line whose first word starts
// with '#', or a '#' followed by a space, starts a comment ("#tag" later in a
// line is a word). A word in double quotes may hold spaces and the escapes \n, \" and \\.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ScriptLine {
  int number = 0;     // 1-based
  std::string text;   // the line as written, for messages
  std::vector<std::string> words;
};

struct ParsedScript {
  std::vector<ScriptLine> lines;  // lines with words only
  std::string error;              // "line N: ..." when the script is malformed
};

ParsedScript parse_script(std::string_view text);

}  // namespace platform
