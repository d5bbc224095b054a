// The app binary's command line: bad options and names exit non-zero with a clear message.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Result {
  int status;
  std::string output;  // stdout
  std::string errors;  // stderr
};

Result run_app(const std::string& args) {
  // One file a test: ctest runs the tests of this file at once.
  std::string errors_file = ::testing::TempDir() + "app-cli-" +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".stderr";
  std::string command = std::string(APP_PATH) + " " + args + " 2>" + errors_file;
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  int raw = pclose(pipe);
  std::ifstream errors(errors_file);
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, output,
          std::string(std::istreambuf_iterator<char>(errors), std::istreambuf_iterator<char>())};
}

// A fresh folder under the test's temporary folder.
fs::path fresh_folder(const std::string& name) {
  fs::path folder = fs::path(::testing::TempDir()) / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

TEST(AppCommandLine, BadOptionsAndUnreadableScriptsExitWithTwoAndSaySoOnStderr) {
  fs::path folder = fresh_folder("app-cli-scripts");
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
  fs::path folder = fresh_folder("app-cli-prefs");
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
