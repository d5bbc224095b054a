/*
 * Checks how parse_script turns text into numbered lines of words, with quotes and escapes
 * resolved and blank or comment-only lines left out.
 */
#include "platform/app/script_parser.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ScriptParser, SplitsWordsQuotesEscapesAndComments) {
  ParsedScript s = parse_script("# heading\n\ntap \"return Game\"  # trailing\r\nexpect a text \"x \\\"y\\\"\\nz\"\nframes 2");
  ASSERT_TRUE(s.error.empty());
  ASSERT_EQ(s.lines.size(), 3u);
  // Skipped lines still count, so the first kept line is number 3.
  EXPECT_EQ(s.lines[0].number, 3);
  EXPECT_EQ(s.lines[0].words, (std::vector<std::string>{"tap", "return Game"}));
  EXPECT_EQ(s.lines[1].words, (std::vector<std::string>{"expect", "a", "text", "x \"y\"\nz"}));
  EXPECT_EQ(s.lines[2].number, 5);
  EXPECT_EQ(s.lines[2].words, (std::vector<std::string>{"frames", "2"}));
}

TEST(ScriptParser, TagsQuotedHashesAndEmptyQuotedWordsAreWords) {
  // A hash joined to a word makes a tag, but at the start of a line it makes a comment: four lines
  // give three.
  ParsedScript s = parse_script("expect a text \"#1\"\nexpect b text \"\"\nexpect #ADMOB active # a tag\n#light active");
  ASSERT_EQ(s.lines.size(), 3u);
  EXPECT_EQ(s.lines[0].words.back(), "#1");
  EXPECT_EQ(s.lines[1].words.back(), "");
  EXPECT_EQ(s.lines[2].words, (std::vector<std::string>{"expect", "#ADMOB", "active"}));
}

}  // namespace
}  // namespace platform
