#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "platform/services/preferences.hpp"
#include "temp_folder.hpp"

using namespace platform;
using services_test::LogRecorder;
using services_test::TempFolder;

namespace {

// Saves n = start, start + 1, ... with a large companion value, reporting each
// finished save on the pipe, until it is killed.
[[noreturn]] void save_forever(const std::filesystem::path& file, int report_fd) {
  set_log_sink([](LogLevel, std::string_view) {});
  Preferences p(file);
  for (int n = p.get_int("n") + 1;; ++n) {
    p.set_int("n", n);
    p.set_string("pad", std::string(300000 + n % 997, static_cast<char>('a' + n % 26)));
    if (p.save() && ::write(report_fd, &n, sizeof n) != sizeof n) ::_exit(1);
  }
}

// The last n the child reported as saved, or `none` when it reported nothing.
int last_reported(int read_fd, int none) {
  std::string bytes;
  char buf[4096];
  for (ssize_t got; (got = ::read(read_fd, buf, sizeof buf)) > 0;) bytes.append(buf, static_cast<size_t>(got));
  if (bytes.size() < sizeof(int)) return none;
  int n;
  std::memcpy(&n, bytes.data() + bytes.size() - sizeof n, sizeof n);
  return n;
}

TEST(PreferencesCrash, AKilledSaveLeavesTheLastOrThePreviousValue) {
  TempFolder folder;
  std::filesystem::path file = folder / "prefs.json";
  int saved = 0;  // the value the file must hold at least
  for (int round = 0; round < 40; ++round) {
    // Fixed delays spread over 2 to 26 ms after a finished save, so the kills land at
    // various points of the next saves.
    int delay = 2000 + round * 7919 % 24000;
    SCOPED_TRACE(delay);
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      save_forever(file, fds[1]);
    }
    ::close(fds[1]);
    // Kill only once a save has finished, so a slow machine (sanitizers, load) still
    // kills mid-save rather than before the first one.
    int first = 0;
    ASSERT_EQ(::read(fds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first));
    ::usleep(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    int reported = last_reported(fds[0], first);
    ::close(fds[0]);

    LogRecorder log;
    Preferences p(file);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front().second;
    int n = p.get_int("n");
    EXPECT_TRUE(n == reported || n == reported + 1) << "reported " << reported << ", file holds " << n;
    if (n > 0) {
      EXPECT_EQ(p.get_string("pad").size(), 300000u + n % 997);
    }
    saved = n;
  }
  EXPECT_GT(saved, 0) << "the child never finished a save";
}

}  // namespace
