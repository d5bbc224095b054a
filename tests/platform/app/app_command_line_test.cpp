// The app binary's command line: bad options and names exit non-zero with a clear message.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

struct Result {
  int status;
  std::string output;
};

Result run_app(const std::string& args) {
  std::string command = std::string(APP_PATH) + " " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  int raw = pclose(pipe);
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, output};
}

TEST(AppCommandLine, BadOptionsAndUnknownScenesExitWithTwo) {
  const std::pair<std::string, std::string> cases[] = {
      {"--bogus", "unknown option \"--bogus\""},
      {"--headless", "--headless needs --script FILE"},
      {"--headless --script /nonexistent/x.scn --prefs /tmp/app-cli-prefs.json", "cannot read the script"},
  };
  for (auto& [args, message] : cases) {
    Result r = run_app(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_NE(r.output.find(message), std::string::npos) << r.output;
  }
}

TEST(AppCommandLine, AnUnknownStartSceneIsNamed) {
  std::string script = ::testing::TempDir() + "empty.scn";
  std::ofstream(script) << "frames 1\n";
  Result r = run_app("--headless --scene nowhere --prefs /tmp/app-cli-prefs.json --script " + script);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.output.find("no scene is registered under the name \"nowhere\""), std::string::npos) << r.output;
}

TEST(AppCommandLine, HelpListsTheOptions) {
  Result r = run_app("--help");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.output.find("--headless"), std::string::npos);
}

}  // namespace
