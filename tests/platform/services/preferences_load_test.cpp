/*
 * Tests what Preferences does with whatever it finds at its path when it is constructed. Real
 * saves supply the good bytes; the tests then damage or replace the file, construct a new store
 * and check its values, its log messages and the folder's contents. A damaged regular file is
 * moved to a numbered name and the backup is tried before the store starts empty, while folders
 * and pipes stay untouched. The static check not_this_stores_file is tested last; it judges a path
 * without a store being constructed.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "platform/services/preferences.hpp"
#include "temp_folder.hpp"

using namespace platform;
using services_test::LogRecorder;
using services_test::read_bytes;
using services_test::TempFolder;
using services_test::write_bytes;

namespace {

// The member order matters: file is built from folder, so folder must be declared first.
class PreferencesLoad : public ::testing::Test {
 protected:
  TempFolder folder;
  std::filesystem::path file = folder / "prefs.json";
  // Numbers start at 1 and go up with each file kept aside, so the second bad file at the same
  // path becomes prefs.json.corrupt-2.
  std::filesystem::path aside(int n) const { return folder / ("prefs.json.corrupt-" + std::to_string(n)); }

  // Leaves the saved file in place as well as returning its bytes, so a caller that needs the path
  // free must remove it. It uses EXPECT_TRUE because ASSERT_TRUE cannot be used in a function that
  // returns a value.
  std::string good_file_bytes() {
    Preferences p(file);
    p.set_int("Lang_ini", 1);
    p.set_string("HISORE_HIT_NAME", "たろう");
    p.set_float("JumpGolfScore", 41.52f);
    EXPECT_TRUE(p.save());
    return read_bytes(file);
  }
};

TEST_F(PreferencesLoad, AMissingFileIsAFirstRun) {
  LogRecorder log;
  Preferences p(file);
  EXPECT_TRUE(p.entries().empty());
  EXPECT_TRUE(log.lines.empty());
  EXPECT_FALSE(std::filesystem::exists(file));  // nothing is written until a save
}

TEST_F(PreferencesLoad, ABadFileIsKeptAsideReportedOnceAndTheStoreStartsEmpty) {
  std::string good = good_file_bytes();
  std::filesystem::remove(file);
  struct Case {
    const char* name;
    std::string bytes;
  };
  // The cases run from broken JSON through valid JSON of the wrong shape to entries with a wrong
  // type or value. 4294967296 is 2 to the power 32: cut to 32 bits it would silently read as 0, so
  // the range must be checked. In the last case the string alone is kLargestFile bytes long, so
  // the text around it takes the file over the bound.
  const Case cases[] = {
      {"truncated", good.substr(0, good.size() / 2)},
      {"empty", ""},
      {"zero-filled", std::string(4096, '\0')},
      {"garbage", "\x89PNG\r\n\x1a\n\xff\xfe garbage {"},
      {"a list", "[1, 2, 3]"},
      {"an untyped value", R"({"Lang_ini": 1})"},
      {"an int too wide", R"({"Lang_ini": {"int": 4294967296}})"},
      {"a float that is no number", R"({"JumpGolfScore": {"float": "fast"}})"},
      {"an unknown type", R"({"k": {"double": "1"}})"},
      // Far more than the app writes, even if well formed: loading it would cost seconds.
      {"larger than the bound", R"({"pad": {"string": ")" + std::string(Preferences::kLargestFile, 'x') + "\"}}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case: no backup can step in, and the first free number is 1 every
    // time.
    TempFolder own;
    std::filesystem::path path = own / "prefs.json";
    write_bytes(path, c.bytes);
    LogRecorder log;
    Preferences p(path);
    EXPECT_TRUE(p.entries().empty());
    // One message has to do everything: name the path and say that defaults are used.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].first, LogLevel::error);
    EXPECT_NE(log.lines[0].second.find(path.string()), std::string::npos) << log.lines[0].second;
    EXPECT_NE(log.lines[0].second.find("defaults"), std::string::npos) << log.lines[0].second;
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(read_bytes(own / "prefs.json.corrupt-1"), c.bytes);
  }
}

// Constructing a store is enough to move a bad file aside, which frees the name for the second
// one. The save that follows must leave both kept files alone.
TEST_F(PreferencesLoad, AFileKeptAsideIsNeverOverwritten) {
  write_bytes(file, "first bad");
  { Preferences p(file); }
  write_bytes(file, "second bad");
  {
    Preferences p(file);
    p.set_int("n", 1);
    ASSERT_TRUE(p.save());
  }
  EXPECT_EQ(read_bytes(aside(1)), "first bad");
  EXPECT_EQ(read_bytes(aside(2)), "second bad");
  EXPECT_EQ(Preferences(file).get_int("n"), 1);
}

TEST_F(PreferencesLoad, ABadFileFallsBackToThePreviousSave) {
  {
    Preferences p(file);
    p.set_int("n", 1);
    ASSERT_TRUE(p.save());
    p.set_int("n", 2);
    // The second save turns the first into the backup: the file now holds 2 and the backup 1.
    // Damaging the file therefore loses only the last change, and the store reads 1.
    ASSERT_TRUE(p.save());
  }
  write_bytes(file, "{ \"n\": ");
  {
    LogRecorder log;
    Preferences p(file);
    EXPECT_EQ(p.get_int("n"), 1);
    ASSERT_EQ(log.lines.size(), 1u);
    // A warning, not an error, because values were recovered; the tests that end with an empty
    // store expect an error.
    EXPECT_EQ(log.lines[0].first, LogLevel::warning);
    EXPECT_NE(log.lines[0].second.find("previous save"), std::string::npos) << log.lines[0].second;
  }
  // The previous save is back in place, so the next start is quiet even without a save.
  LogRecorder log;
  EXPECT_EQ(Preferences(file).get_int("n"), 1);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(read_bytes(aside(1)), "{ \"n\": ");
}

TEST_F(PreferencesLoad, ABadBackupIsNoFallback) {
  good_file_bytes();
  write_bytes(file, "");
  write_bytes(folder / "prefs.json.bak", "also bad");
  LogRecorder log;
  Preferences p(file);
  EXPECT_TRUE(p.entries().empty());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].first, LogLevel::error);
}

// The C library's float parsing accepts all of these spellings, so a successful parse is not
// enough and the result must also be checked for being finite.
TEST_F(PreferencesLoad, ANonFiniteFloatIsABadValueAndThePreviousSaveIsUsed) {
  for (const char* text : {"nan", "-nan", "inf", "-inf", "infinity"}) {
    SCOPED_TRACE(text);
    TempFolder own;
    std::filesystem::path path = own / "prefs.json";
    {
      Preferences p(path);
      p.set_float("JumpGolfScore", 41.52f);
      ASSERT_TRUE(p.save());
      ASSERT_TRUE(p.save());  // the backup now holds the good record
    }
    std::string bad = std::string(R"({"JumpGolfScore": {"float": ")") + text + "\"}}\n";
    write_bytes(path, bad);
    LogRecorder log;
    Preferences p(path);
    // Exact equality is intended: a float written as text must read back as the same float.
    EXPECT_EQ(p.get_float("JumpGolfScore"), 41.52f);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].second.find("\"JumpGolfScore\" holds \"" + std::string(text) +
                                       "\"; the value must be a finite float"),
              std::string::npos)
        << log.lines[0].second;
    EXPECT_EQ(read_bytes(own / "prefs.json.corrupt-1"), bad);
  }
}

// Only a regular file is ever kept aside or replaced: "--prefs ~/Documents" must not
// move the user's documents.
TEST_F(PreferencesLoad, WhatIsNoRegularFileIsLeftExactlyAsItIs) {
  std::filesystem::path target = folder / "target";
  std::filesystem::create_directory(target);
  write_bytes(target / "letter.txt", "keep me");
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    std::filesystem::file_type type;
  };
  const Case cases[] = {
      {"a folder",
       [](const std::filesystem::path& p) {
         std::filesystem::create_directory(p);
         write_bytes(p / "letter.txt", "keep me");
       },
       std::filesystem::file_type::directory},
      {"a link to a folder", [&](const std::filesystem::path& p) { std::filesystem::create_directory_symlink(target, p); },
       std::filesystem::file_type::directory},
      {"a pipe", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       std::filesystem::file_type::fifo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder own;
    std::filesystem::path path = own / "prefs.json";
    c.make(path);
    LogRecorder log;
    // Opening a pipe for reading normally waits for a writer, so a blocking open would hang here.
    Preferences p(path);
    EXPECT_TRUE(p.entries().empty());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].second.find(path.string()), std::string::npos) << log.lines[0].second;
    p.set_int("n", 3);
    // The refusal lasts beyond loading: a save that renamed a new file over the pipe or the link
    // would destroy it.
    EXPECT_FALSE(p.save());
    // status follows links, so the link case expects a directory here, not a symlink.
    EXPECT_EQ(std::filesystem::status(path).type(), c.type);
    if (c.type == std::filesystem::file_type::directory) {
      EXPECT_EQ(read_bytes(path / "letter.txt"), "keep me");
    }
    // Nothing beside it either: no file kept aside, no backup, no temporary.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(own.path()), {}), 1);
  }
}

// A path the user named is taken over only when this store could have written what is
// there; anything else (their notes, a script given in the wrong place) is left alone.
TEST_F(PreferencesLoad, OnlyWhatThisStoreCouldHaveWrittenIsTakenForItsOwn) {
  std::string good = good_file_bytes();
  struct Case {
    const char* name;
    std::string bytes;
    bool own;
  };
  // What counts is whether the bytes could be the start of a save, not whether they load. An
  // interrupted save can leave nothing, a lone brace or half a key, so those are accepted, while a
  // valid JSON list is not.
  const Case cases[] = {
      {"a save", good, true},
      {"an empty file", "", true},
      {"a save cut short after its brace", "{", true},
      {"a save cut short in its first key", "{\n  \"Lang_", true},
      {"an empty object with blanks around", " \r\n{ }\n", true},
      {"a user's notes", "shopping: milk, eggs\n", false},
      {"a scenario script", "frames 1\ntap button1\n", false},
      {"a JSON list", "[1, 2]", false},
      {"a brace and then no key", "{ frames 1 }", false},
      {"blanks only", " \n\t", false},
      {"zeros", std::string(64, '\0'), false},
      {"a save larger than the bound", "{\"pad\": {\"string\": \"" + std::string(Preferences::kLargestFile, 'x') + "\"}}",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder own;
    std::filesystem::path path = own / "prefs.json";
    write_bytes(path, c.bytes);
    // An empty optional means the store may take the path; otherwise the text gives the reason.
    // Ask before constructing a Preferences, since the constructor moves even a JSON list aside,
    // as the bad-file test above shows.
    std::optional<std::string> refused = Preferences::not_this_stores_file(path);
    EXPECT_EQ(!refused, c.own) << refused.value_or("");
    if (refused) {
      EXPECT_NE(refused->find(path.string()), std::string::npos) << *refused;
    }
  }
  TempFolder own;
  EXPECT_FALSE(Preferences::not_this_stores_file(own / "new.json"));  // a first run
  // Comparing the optional with a string also fails when it is empty, so this checks both the
  // refusal and its exact wording.
  EXPECT_EQ(Preferences::not_this_stores_file(own.path()), own.path().string() + " is a folder");
  ASSERT_EQ(::mkfifo((own / "pipe").c_str(), 0600), 0);
  EXPECT_EQ(Preferences::not_this_stores_file(own / "pipe"), (own / "pipe").string() + " is a pipe, not a regular file");
}

}  // namespace
