// The app binary's command line: bad options and names exit non-zero with a clear message.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/services/pref_document.hpp"
#include "platform/services/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;

struct Result {
  int status;
  std::string output;  // stdout
  std::string errors;  // stderr
};

// env: variables set for the app ("XDG_DATA_HOME=/tmp/x").
Result run_app(const std::string& args, const std::string& env = "") {
  // One file a test: ctest runs the tests of this file at once.
  std::string errors_file = ::testing::TempDir() + "app-cli-" +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                            std::to_string(::getpid()) + ".stderr";
  // A hang (a pipe opened for reading) fails the case rather than the whole run.
  std::string command = env + " timeout -k 2 20 " + std::string(APP_PATH) + " " + args + " 2>" + errors_file;
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  int raw = pclose(pipe);
  std::ifstream errors(errors_file);
  std::string error_text(std::istreambuf_iterator<char>(errors), {});
  fs::remove(errors_file);
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, output, error_text};
}

using services_test::TempFolder;

TEST(AppCommandLine, BadOptionsAndUnreadableScriptsExitWithTwoAndSaySoOnStderr) {
  TempFolder temp;
  const fs::path& folder = temp.path();
  std::string prefs = " --prefs " + (folder / "prefs.json").string();
  const std::pair<std::string, std::string> cases[] = {
      {"--bogus", "unknown option \"--bogus\""},
      {"--headless", "--headless needs --script FILE"},
      {"--scene --headless --script x.scn", "--scene needs a value"},
      {"--headless --script /nonexistent/x.scn" + prefs, "cannot read the script"},
      // A folder opens like a file but reads as nothing: no empty run that passes.
      {"--headless --script " + folder.string() + prefs, folder.string() + " is a folder"},
  };
  for (auto& [args, message] : cases) {
    Result r = run_app(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_NE(r.errors.find(message), std::string::npos) << args << ": " << r.errors;
  }
}

// Only a regular file is ever written or kept aside as corrupt: "--prefs ~/Documents"
// must leave the documents where they are.
TEST(AppCommandLine, PreferencesThatAreNoFileAreRefusedAndLeftAlone) {
  TempFolder temp;
  const fs::path& folder = temp.path();
  fs::path documents = folder / "Documents";
  fs::create_directory(documents);
  std::ofstream(documents / "letter.txt") << "keep me";
  std::string script = (folder / "one.scn").string();
  std::ofstream(script) << "frames 1\n";
  fs::create_directory_symlink(documents, folder / "link");
  const std::pair<std::string, std::string> cases[] = {
      {documents.string(), documents.string() + " is a folder"},
      {(folder / "link").string(), (folder / "link").string() + " is a folder"},
      {"\"\"", "--prefs needs the path of a file"},
  };
  for (auto& [path, message] : cases) {
    Result r = run_app("--headless --script " + script + " --prefs " + path);
    EXPECT_EQ(r.status, 2) << path;
    EXPECT_NE(r.errors.find(message), std::string::npos) << path << ": " << r.errors;
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 3);  // Documents, the link and the script only
  EXPECT_EQ(std::distance(fs::directory_iterator(documents), {}), 1);
  std::ifstream letter(documents / "letter.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(letter), {}), "keep me");
}

// Everything a folder holds, each name with its type, size and content (a link's
// target), to show that a run changed nothing there.
struct Entry {
  std::string name;
  fs::file_type type;
  std::uintmax_t size;
  std::string content;
  bool operator==(const Entry&) const = default;
};

std::string read_all(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<Entry> entries_of(const fs::path& folder) {
  std::vector<Entry> out;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    fs::file_type type = e.symlink_status().type();
    Entry entry{e.path().lexically_relative(folder).string(), type, 0, {}};
    if (type == fs::file_type::regular) {
      entry.size = e.file_size();
      entry.content = read_all(e.path());
    } else if (type == fs::file_type::symlink) {
      entry.content = fs::read_symlink(e.path()).string();
    }
    out.push_back(std::move(entry));
  }
  std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
  return out;
}

std::ostream& operator<<(std::ostream& out, const Entry& e) {
  return out << e.name << " (type " << static_cast<int>(e.type) << ", " << e.size << " bytes)";
}

// Names the user or a careless hand put where the store reads and writes: a run is
// either refused with every file as it was, or goes on, saves, and writes through no
// link. Each one also plays a rating, so the analytics log is written to.
TEST(AppCommandLine, NamesTheStoreDidNotWriteAreRefusedOrLeftAlone) {
  const std::string notes = "my notes: nothing of the app's\n";
  const std::string script =
      "frames 1\n"
      "pref set Review int 24\n"
      "scene mainMenu\n"
      "frames 1\n"
      "tap rebyu/4\n"
      "tap rebyu/Done\n"
      "pref set n int 7\n"
      "pref save\n";
  auto pipe_at = [](const char* name) {
    return [name](const fs::path& f) { ASSERT_EQ(::mkfifo((f / name).c_str(), 0600), 0); };
  };
  auto link_at = [](const char* name) {
    return [name](const fs::path& f) { fs::create_symlink(f / "notes.txt", f / name); };
  };
  std::string big = "{\"pad\": {\"string\": \"" + std::string(2 << 20, 'x') + "\"}}\n";
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    std::string args;  // F stands for the folder
    int status;
    std::string message;  // F stands for the folder
    bool refused;
    // Going on: names that must still be as they were, besides the user's notes and script.
    std::vector<std::string> left_alone;
  };
  const Case cases[] = {
      {"a user's text file as the preferences", {}, "--prefs F/notes.txt", 2,
       "F/notes.txt does not start with a JSON object; it is left as it is", true, {}},
      {"the script and the preferences swapped",
       [](const fs::path& f) { std::ofstream(f / "prefs.json") << "{\"n\": {\"int\": 1}}\n"; },
       "--script F/prefs.json --prefs F/play.scn", 2, "F/play.scn does not start with a JSON object", true, {}},
      {"a folder's name with its slash", {}, "--prefs F/D/", 2, "--prefs needs the path of a file, not of a folder", true,
       {}},
      {"a preferences file of 2 MB", [&](const fs::path& f) { std::ofstream(f / "prefs.json") << big; },
       "--prefs F/prefs.json", 2, "F/prefs.json is larger than 1 MB", true, {}},
      {"a pipe at the backup of a damaged file",
       [&](const fs::path& f) {
         std::ofstream(f / "prefs.json") << "{\"n\": ";
         pipe_at("prefs.json.bak")(f);
       },
       "--prefs F/prefs.json", 0, "the backup F/prefs.json.bak is a pipe, not a regular file; starting from defaults",
       false, {}},
      {"a pipe at the temporary file", pipe_at("prefs.json.tmp"), "--prefs F/prefs.json", 0,
       "F/prefs.json.tmp was a pipe, not a file of this store; removed it", false, {}},
      {"a pipe at the analytics log", pipe_at("analytics.jsonl"), "--prefs F/prefs.json", 0,
       "F/analytics.jsonl is a pipe, not a regular file; it is left as it is", false, {"analytics.jsonl"}},
      {"a link at the temporary file", link_at("prefs.json.tmp"), "--prefs F/prefs.json", 0,
       "F/prefs.json.tmp was a symbolic link, not a file of this store; removed it", false, {}},
      {"a link at the analytics log", link_at("analytics.jsonl"), "--prefs F/prefs.json", 0,
       "F/analytics.jsonl is a symbolic link; it is left as it is", false, {"analytics.jsonl"}},
  };
  auto in_folder = [](std::string text, const fs::path& f) {
    for (size_t at = 0; (at = text.find("F/", at)) != std::string::npos; at += f.string().size())
      text.replace(at, 1, f.string());
    return text;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder temp;
    const fs::path& f = temp.path();
    std::ofstream(f / "notes.txt") << notes;
    std::ofstream(f / "play.scn") << script;
    if (c.make) c.make(f);
    std::vector<Entry> before = entries_of(f);
    std::string args = in_folder(c.args, f);
    if (args.find("--script") == std::string::npos) args += " --script " + (f / "play.scn").string();

    Result r = run_app("--headless " + args);
    EXPECT_EQ(r.status, c.status) << r.output << r.errors;
    EXPECT_NE(r.errors.find(in_folder(c.message, f)), std::string::npos) << r.errors;
    if (c.refused) {
      EXPECT_EQ(entries_of(f), before);
      continue;
    }
    std::vector<std::string> kept = c.left_alone;
    kept.insert(kept.end(), {"notes.txt", "play.scn"});
    std::vector<Entry> after = entries_of(f);
    for (const std::string& name : kept) {
      auto named = [&](const Entry& e) { return e.name == name; };
      auto was = std::find_if(before.begin(), before.end(), named), is = std::find_if(after.begin(), after.end(), named);
      if (is == after.end()) {
        ADD_FAILURE() << name << " is gone";
        continue;
      }
      EXPECT_EQ(*is, *was);
      EXPECT_EQ(is->content, was->content) << name;
    }
    // The case's failures must not stop the cases after it.
    platform::DecodedPreferences saved = platform::decode_preferences(read_all(f / "prefs.json"));
    EXPECT_TRUE(saved.values) << saved.error;
    if (saved.values) {
      EXPECT_EQ(saved.values->count("n") ? saved.values->at("n") : platform::PrefValue(0), platform::PrefValue(7));
      EXPECT_TRUE(saved.values->count("Review") && saved.values->at("Review") == platform::PrefValue(25));
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(f / "prefs.json.tmp")));
  }
}

// In the app's own data folder every file is the app's: one that does not decode, even
// a huge one, is kept aside, and a name that is no file is left alone; the game starts.
TEST(AppCommandLine, NothingInTheOwnDataFolderStopsAStart) {
  struct Case {
    const char* name;
    std::string bytes;  // empty: a pipe
    const char* message;
  };
  const Case cases[] = {
      {"text that is no preferences", "shopping: milk\n", "cannot be used (it is not JSON)"},
      {"a save of 2 MB", "{\"pad\": {\"string\": \"" + std::string(2 << 20, 'x') + "\"}}\n", "is larger than 1 MB"},
      {"a pipe", "", "is a pipe, not a regular file; it is left as it is"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder temp;
    const fs::path& home = temp.path();
    fs::path own = home / "minigames" / "minigames";
    fs::create_directories(own);
    fs::path file = own / "preferences.json";
    if (c.bytes.empty()) ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    else std::ofstream(file, std::ios::binary) << c.bytes;
    std::ofstream(home / "play.scn") << "frames 1\n";

    Result r = run_app("--headless --script " + (home / "play.scn").string(), "XDG_DATA_HOME=" + home.string());
    EXPECT_EQ(r.status, 0) << r.errors;
    EXPECT_NE(r.errors.find(file.string()), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find(c.message), std::string::npos) << r.errors;
    if (c.bytes.empty()) {
      EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::fifo);
      continue;
    }
    EXPECT_EQ(read_all(own / "preferences.json.corrupt-1"), c.bytes);
    EXPECT_TRUE(platform::decode_preferences(read_all(file)).values);  // the start's save
  }
}

TEST(AppCommandLine, AnUnknownStartSceneIsNamed) {
  std::string script = ::testing::TempDir() + "empty.scn";
  std::ofstream(script) << "frames 1\n";
  Result r = run_app("--headless --scene nowhere --prefs /tmp/app-cli-prefs.json --script " + script);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.errors.find("no scene is registered under the name \"nowhere\""), std::string::npos) << r.errors;
}

TEST(AppCommandLine, HelpListsTheOptions) {
  Result r = run_app("--help");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.output.find("--headless"), std::string::npos);
}

}  // namespace
