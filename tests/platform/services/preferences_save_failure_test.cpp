#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>

#include "platform/services/preferences.hpp"
#include "temp_folder.hpp"

using namespace platform;
using services_test::LogRecorder;
using services_test::TempFolder;
using services_test::write_bytes;

namespace {

namespace fs = std::filesystem;

// Whether the permission bits stop this process from writing (they do not for root).
bool permissions_bind(const fs::path& read_only_folder) {
  fs::path probe = read_only_folder / "probe";
  // Tries a real create, since the mode bits alone do not tell what root may do.
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT, 0600);
  if (fd < 0) return true;
  ::close(fd);
  ::unlink(probe.c_str());
  return false;
}

// One way to make a save fail and its undo. The test calls unblock even when block returns false,
// so unblock must cope with both results.
struct FailureCase {
  const char* name;
  // Makes the next save of FILE fail; returns false when this way cannot force a failure here.
  std::function<bool(const fs::path& file)> block;
  std::function<void(const fs::path& file)> unblock;
};

rlimit file_size_limit{};

fs::path with_suffix(const fs::path& file, const char* suffix) {
  // operator+= appends to the name without a separator: prefs.json becomes prefs.json.tmp, where
  // operator/ would give a path below it.
  fs::path p = file;
  p += suffix;
  return p;
}

const FailureCase kCases[] = {
    {"a read-only folder",
     [](const fs::path& file) {
       ::chmod(file.parent_path().c_str(), 0500);
       return permissions_bind(file.parent_path());
     },
     [](const fs::path& file) { ::chmod(file.parent_path().c_str(), 0700); }},
    {"the temporary file's name taken by a folder",
     [](const fs::path& file) { return fs::create_directory(with_suffix(file, ".tmp")); },
     [](const fs::path& file) { fs::remove(with_suffix(file, ".tmp")); }},
    // No room for more than a few bytes: the writes of the save fail part way. (A link
    // to /dev/full at the temporary name no longer does: the save never writes through
    // a link there.)
    {"a full disk",
     [](const fs::path&) {
       ::signal(SIGXFSZ, SIG_IGN);
       ::getrlimit(RLIMIT_FSIZE, &file_size_limit);
       rlimit small = file_size_limit;
       small.rlim_cur = 16;
       return ::setrlimit(RLIMIT_FSIZE, &small) == 0;
     },
     [](const fs::path&) { ::setrlimit(RLIMIT_FSIZE, &file_size_limit); }},
};

TEST(PreferencesSaveFailure, IsReportedAndKeepsTheValuesAndTheOldFile) {
  for (const FailureCase& c : kCases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    fs::path file = folder / "prefs.json";
    Preferences p(file);
    p.set_int("n", 1);
    ASSERT_TRUE(p.save());

    if (!c.block(file)) {
      c.unblock(file);
      std::printf("skipped \"%s\": permissions do not stop this user from writing\n", c.name);
      continue;
    }
    p.set_int("n", 2);
    p.set_string("name", "はなこ");
    {
      LogRecorder log;
      EXPECT_FALSE(p.save());
      ASSERT_EQ(log.lines.size(), 1u);
      EXPECT_EQ(log.lines[0].first, LogLevel::error);
      EXPECT_NE(log.lines[0].second.find(folder.path().string()), std::string::npos) << log.lines[0].second;
    }
    EXPECT_EQ(p.get_int("n"), 2);
    EXPECT_EQ(p.get_string("name"), "はなこ");
    // A new store reads the disk: still 1, while the values in memory are already 2 and はなこ.
    EXPECT_EQ(Preferences(file).get_int("n"), 1);

    c.unblock(file);
    // Nothing is set again, so this proves the failed save did not mark the changes as written.
    EXPECT_TRUE(p.save());
    EXPECT_EQ(Preferences(file).get_int("n"), 2);
  }
}

TEST(PreferencesSaveFailure, AFolderThatCannotBeCreatedIsReported) {
  TempFolder folder;
  // A regular file stands where the parent folder should be, so creating that folder must fail.
  write_bytes(folder / "plain", "a file, not a folder");
  fs::path file = folder / "plain" / "prefs.json";
  LogRecorder log;
  Preferences p(file);
  EXPECT_TRUE(log.lines.empty());  // no folder means no file yet: a first run
  p.set_int("n", 4);
  EXPECT_FALSE(p.save());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].first, LogLevel::error);
  EXPECT_EQ(p.get_int("n"), 4);
}

TEST(PreferencesSaveFailure, AMissingFolderIsCreated) {
  TempFolder folder;
  // Two levels are missing, so creating just the last folder would not do.
  fs::path file = folder / "new" / "deeper" / "prefs.json";
  Preferences p(file);
  p.set_int("n", 5);
  EXPECT_TRUE(p.save());
  EXPECT_EQ(Preferences(file).get_int("n"), 5);
}

}  // namespace
