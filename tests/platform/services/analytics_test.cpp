/*
 * Tests Analytics against real files in a temporary folder, where an event is kept in memory and
 * also written as one JSON line. Events go in through custom_event; the tests then compare
 * events() with what lines_of parses back from disk. A LogRecorder collects log messages, so the
 * failure cases can check how many there were as well as their level. Those cases keep recording
 * events after the file has become unusable.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "platform/services/analytics.hpp"
#include "temp_folder.hpp"

using namespace platform;
using nlohmann::json;
using services_test::LogRecorder;
using services_test::TempFolder;
using services_test::write_bytes;

namespace {

// json::parse throws on a blank or partial line, so an event spread over two lines fails the test.
// A file that cannot be opened gives an empty vector.
std::vector<json> lines_of(const std::filesystem::path& file) {
  std::vector<json> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) out.push_back(json::parse(line));
  return out;
}

TEST(Analytics, EachEventIsOneJsonLineAppendedToTheFile) {
  TempFolder folder;
  std::filesystem::path file = Analytics::file_beside(folder / "prefs.json");
  EXPECT_EQ(file, folder / "analytics.jsonl");
  const json rating = {{"評価", "3"}};
  const json mixed = {{"text", "たろう"}, {"count", 7}, {"ratio", 0.25}, {"won", true}};
  {
    Analytics a(file);
    a.custom_event("評価", rating);
    a.custom_event("match", mixed);
    ASSERT_EQ(a.events().size(), 2u);
    EXPECT_EQ(a.events()[0].name, "評価");
    EXPECT_EQ(a.events()[1].values, mixed);
  }
  // The first Analytics ended with the block above, so this one finds two lines in the file and
  // must add a third without truncating them.
  Analytics next_run(file);
  next_run.custom_event("start");
  EXPECT_EQ(next_run.events().size(), 1u);  // memory holds this run only; the file holds all

  auto lines = lines_of(file);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], json({{"event", "評価"}, {"values", rating}}));
  EXPECT_EQ(lines[1], json({{"event", "match"}, {"values", mixed}}));
  EXPECT_EQ(lines[2], json({{"event", "start"}, {"values", json::object()}}));
}

TEST(Analytics, ValuesThatAreNoDictionaryAreRecordedEmptyWithAWarning) {
  TempFolder folder;
  Analytics a(folder / "analytics.jsonl");
  LogRecorder log;
  a.custom_event("odd", json::array({1, 2}));
  a.custom_event("broken", json("\xff"));  // text that is no UTF-8 must not throw while warning
  ASSERT_EQ(a.events().size(), 2u);
  EXPECT_EQ(a.events()[0].values, json::object());
  EXPECT_EQ(a.events()[1].values, json::object());
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[0].first, LogLevel::warning);
}

TEST(Analytics, AWriteFailureIsLoggedOnceAndEventsStayInMemory) {
  TempFolder folder;
  write_bytes(folder / "plain", "a file, not a folder");
  // "plain" is a regular file, so no path below it can be opened. Unlike permission bits, this
  // also holds for root.
  Analytics a(folder / "plain" / "analytics.jsonl");
  LogRecorder log;
  a.custom_event("one", {{"a", 1}});
  // An object, so it counts as a dictionary, but its text is not valid UTF-8. It must neither
  // throw nor add a second message.
  a.custom_event("two", {{"b", "\xff broken"}});
  EXPECT_EQ(a.events().size(), 2u);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].first, LogLevel::error);
}

// A pipe or a link at the log's name: never waited on, never written through.
TEST(Analytics, ALogNameThatIsNoFileIsLeftAloneWithOneWarning) {
  const std::string notes = "my notes\n";
  struct Case {
    const char* name;
    // Returns void because ASSERT_EQ needs that; a failed assertion leaves only the lambda, not
    // the test.
    std::function<void(const TempFolder&)> make;
    std::filesystem::file_type type;
  };
  const Case cases[] = {
      {"a pipe", [](const TempFolder& f) { ASSERT_EQ(::mkfifo((f / "analytics.jsonl").c_str(), 0600), 0); },
       std::filesystem::file_type::fifo},
      {"a link", [](const TempFolder& f) { std::filesystem::create_symlink(f / "notes.txt", f / "analytics.jsonl"); },
       std::filesystem::file_type::symlink},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    write_bytes(folder / "notes.txt", notes);
    c.make(folder);
    Analytics a(folder / "analytics.jsonl");
    LogRecorder log;
    // Opening a pipe for writing normally waits for a reader, and there is none here, so a
    // blocking open would hang the test at this call.
    a.custom_event("評価", {{"評価", "3"}});
    a.custom_event("評価", {{"評価", "4"}});
    EXPECT_EQ(a.events().size(), 2u);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].first, LogLevel::warning);
    EXPECT_NE(log.lines[0].second.find("it is left as it is"), std::string::npos) << log.lines[0].second;
    // symlink_status looks at the link itself; status would follow it and report the regular file
    // notes.txt.
    EXPECT_EQ(std::filesystem::symlink_status(folder / "analytics.jsonl").type(), c.type);
    EXPECT_EQ(services_test::read_bytes(folder / "notes.txt"), notes);
  }
}

}  // namespace
