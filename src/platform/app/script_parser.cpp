/*
 * Cuts a script into lines in one pass, then cuts each line into words with a second index. The
 * first unclosed quote ends the parse, and the result then holds the error beside the lines read
 * before it.
 */
#include "platform/app/script_parser.hpp"

namespace platform {

ParsedScript parse_script(std::string_view text) {
  ParsedScript out;
  int number = 0;
  size_t pos = 0;
  // pos may equal the size, so an empty text, or the end after a final newline, passes through as
  // an empty line and is dropped.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(pos, end - pos);
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    pos = end + 1;
    ++number;

    ScriptLine line;
    line.number = number;
    line.text = std::string(raw);
    size_t i = 0;
    while (i < raw.size()) {
      char c = raw[i];
      if (c == ' ' || c == '\t') { ++i; continue; }
      // "# ..." is a comment; "#tag" names an object by its tag.
      if (c == '#' && (line.words.empty() || i + 1 == raw.size() || raw[i + 1] == ' ' || raw[i + 1] == '\t')) break;
      std::string word;
      if (c == '"') {
        ++i;
        bool closed = false;
        while (i < raw.size()) {
          char d = raw[i++];
          if (d == '"') { closed = true; break; }
          if (d == '\\' && i < raw.size()) {
            char e = raw[i++];
            word += e == 'n' ? '\n' : e == 't' ? '\t' : e;
          } else {
            word += d;
          }
        }
        if (!closed) {
          out.error = "line " + std::to_string(number) + ": a quoted word has no closing quote: " + line.text;
          return out;
        }
      } else {
        while (i < raw.size() && raw[i] != ' ' && raw[i] != '\t') word += raw[i++];
      }
      // An empty quoted word is kept. A closing quote ends the word at once, so "a"b gives the two
      // words a and b.
      line.words.push_back(std::move(word));
    }
    if (!line.words.empty()) out.lines.push_back(std::move(line));
    if (end == text.size()) break;
  }
  return out;
}

}  // namespace platform
