// The store's other names, FILE.tmp and FILE.bak, found holding what it did not put
// there: it never blocks on them, never writes through them, and says so once.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "platform/services/preferences.hpp"
#include "temp_folder.hpp"

using namespace platform;
using services_test::LogRecorder;
using services_test::read_bytes;
using services_test::TempFolder;
using services_test::write_bytes;

namespace {

namespace fs = std::filesystem;

TEST(PreferencesNames, SavesGoThroughAFreshTemporaryFileAndNeverIntoAnotherFile) {
  const std::string notes = "my notes\n";
  struct Case {
    const char* name;
    std::function<void(const TempFolder&)> make;
    int warnings;  // a stray regular file is the store's own leftover: no word about it
  };
  const Case cases[] = {
      {"a link at the temporary name", [](const TempFolder& f) { fs::create_symlink(f / "notes.txt", f / "prefs.json.tmp"); }, 1},
      {"a hard link at the temporary name", [](const TempFolder& f) { fs::create_hard_link(f / "notes.txt", f / "prefs.json.tmp"); }, 0},
      {"a pipe at the temporary name", [](const TempFolder& f) { ASSERT_EQ(::mkfifo((f / "prefs.json.tmp").c_str(), 0600), 0); }, 1},
      {"a link at the backup name", [](const TempFolder& f) { fs::create_symlink(f / "notes.txt", f / "prefs.json.bak"); }, 1},
      {"a pipe at the backup name", [](const TempFolder& f) { ASSERT_EQ(::mkfifo((f / "prefs.json.bak").c_str(), 0600), 0); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder f;
    write_bytes(f / "notes.txt", notes);
    {
      Preferences first(f / "prefs.json");
      first.set_int("n", 1);
      ASSERT_TRUE(first.save());
    }
    c.make(f);
    LogRecorder log;
    Preferences p(f / "prefs.json");
    p.set_int("n", 2);
    EXPECT_TRUE(p.save());
    p.set_int("n", 3);
    EXPECT_TRUE(p.save());
    EXPECT_EQ(static_cast<int>(log.lines.size()), c.warnings);
    for (const auto& [level, text] : log.lines) EXPECT_EQ(level, LogLevel::warning) << text;
    EXPECT_EQ(read_bytes(f / "notes.txt"), notes);
    EXPECT_EQ(Preferences(f / "prefs.json").get_int("n"), 3);
    EXPECT_EQ(Preferences(f / "prefs.json.bak").get_int("n"), 2);
    EXPECT_FALSE(fs::exists(fs::symlink_status(f / "prefs.json.tmp")));
  }
}

// Read at start when the file itself is damaged: a pipe there must not wait for a writer.
TEST(PreferencesNames, ABackupThatIsNoFileIsReportedOnceAndTheStoreStartsFromDefaults) {
  TempFolder f;
  write_bytes(f / "prefs.json", "{\"n\": ");
  ASSERT_EQ(::mkfifo((f / "prefs.json.bak").c_str(), 0600), 0);
  LogRecorder log;
  Preferences p(f / "prefs.json");
  EXPECT_TRUE(p.entries().empty());
  p.set_int("n", 1);
  EXPECT_TRUE(p.save());
  EXPECT_TRUE(p.save());  // now the backup name is used, and the pipe goes
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].second.find((f / "prefs.json.bak").string() + " is a pipe"), std::string::npos)
      << log.lines[0].second;
  EXPECT_EQ(read_bytes(f / "prefs.json.corrupt-1"), "{\"n\": ");
}

}  // namespace
