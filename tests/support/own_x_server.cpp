/*
 * Runs the current test a second time, in a child process with a private X server.
 * rerunOnOwnXServer starts Xvfb through XServer, learns its display number over a pipe, then
 * spawns this same program with a filter for the one test. An environment variable tells the child
 * to run the real body. The parent waits for the child before XServer's destructor stops the
 * server.
 */
#include "support/own_x_server.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace testing_support {

namespace {

// Without this mark the child would start a server and a child of its own, and so on without end.
constexpr const char* kChildVariable = "FEATHERLINE_OWN_X_SERVER";
constexpr int kStartTimeoutMs = 30000;
constexpr int kStopTimeoutMs = 2000;

// Forks and runs `argv` with `env`; the child is killed if this process dies first (a ctest timeout).
pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, int keepFd = -1) {
  // The arrays are built before fork(), as allocating in the child of a threaded process can
  // deadlock. They borrow the strings of argv and env.
  std::vector<char*> args, vars;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  for (const std::string& v : env) vars.push_back(const_cast<char*>(v.c_str()));
  args.push_back(nullptr);
  vars.push_back(nullptr);
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid != 0) return pid;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The death signal covers only a parent that dies after prctl(); one that died just before shows
  // as a changed parent id.
  if (getppid() != parent) _exit(127);
  // Clears close-on-exec so that this one descriptor survives execve().
  if (keepFd >= 0) fcntl(keepFd, F_SETFD, 0);
  execve(args[0], args.data(), vars.data());
  // Reached only if execve() fails; _exit() skips the exit handlers and stdio buffers inherited
  // from the parent.
  _exit(127);
}

std::vector<std::string> environmentWith(const std::vector<std::string>& extra) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    const std::string name = text.substr(0, text.find('='));
    bool replaced = false;
    // Comparing the "=" too keeps longer names apart: for DISPLAY the first 8 characters must be
    // "DISPLAY=", so "DISPLAYX=1" does not replace it.
    for (const std::string& e : extra) replaced |= e.compare(0, name.size() + 1, name + "=") == 0;
    if (!replaced) env.push_back(text);
  }
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

std::string findXvfb() {
  for (const char* path : {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"}) {
    if (access(path, X_OK) == 0) return path;
  }
  return "";
}

// Whether the child `pid` ends within `ms`; it is left to be reaped.
bool exitsWithin(pid_t pid, int ms) {
  // A pidfd turns readable when its process ends, so poll() can wait with a timeout and without
  // reaping.
  const int handle = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  if (handle < 0) return false;
  pollfd ended{handle, POLLIN, 0};
  const bool exited = poll(&ended, 1, ms) > 0;
  close(handle);
  return exited;
}

int waitFor(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

// An Xvfb of our own, ended with this object.
class XServer {
 public:
  XServer(int width, int height) {
    const std::string xvfb = findXvfb();
    if (xvfb.empty()) {
      m_error = "Xvfb is not installed (Debian package xvfb)";
      return;
    }
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
      m_error = std::string("cannot make a pipe: ") + std::strerror(errno);
      return;
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    m_pid = spawn({xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten", "tcp",
                   "-noreset"},
                  environmentWith({}), fds[1]);
    // With our copy of the write end closed, read() sees the end of the pipe if Xvfb exits early.
    close(fds[1]);
    // Xvfb writes the display number it took once it accepts connections.
    std::string number;
    // The timeout applies to each byte. Reading "7" and a newline gives the display ":7".
    pollfd ready{fds[0], POLLIN, 0};
    char c = 0;
    while (poll(&ready, 1, kStartTimeoutMs) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    // The display stays empty on failure, which is what callers test; a server already spawned is
    // still ended by the destructor.
    if (m_pid < 0 || number.empty()) {
      m_error = "Xvfb did not start (no display number within " + std::to_string(kStartTimeoutMs / 1000) + " s)";
      return;
    }
    m_display = ":" + number;
  }
  ~XServer() {
    // A pid of -1 must not reach kill(), where it means every process we may signal.
    if (m_pid <= 0) return;
    // Xvfb's SIGTERM handler only sets a flag for its main loop, which now and then is already asleep in a
    // ten-minute wait for clients that will never come: so it gets a moment, then the kill.
    kill(m_pid, SIGTERM);
    if (!exitsWithin(m_pid, kStopTimeoutMs)) kill(m_pid, SIGKILL);
    // Until reaped here, the pid cannot be reused, so the signals above reach only our server.
    waitFor(m_pid);
  }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  const std::string& display() const { return m_display; }
  const std::string& error() const { return m_error; }

 private:
  pid_t m_pid = -1;
  std::string m_display;
  std::string m_error;
};

}  // namespace

bool insideOwnXServer() {
  const char* value = std::getenv(kChildVariable);
  return value && *value;
}

void rerunOnOwnXServer(int width, int height) {
  XServer server(width, height);
  ASSERT_FALSE(server.display().empty()) << server.error();
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
  char self[4096] = {};
  // readlink() adds no terminator; the zeroed buffer and the spare byte supply it.
  const ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
  ASSERT_GT(length, 0) << "cannot find this test program";
  const pid_t child = spawn({self, filter}, environmentWith({"DISPLAY=" + server.display(),
                                                             std::string(kChildVariable) + "=1"}));
  ASSERT_GT(child, 0) << "cannot start the test again: " << std::strerror(errno);
  const int status = waitFor(child);
  // A child killed by a signal has no exit code and counts as failed.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the test failed on its own X server " << server.display() << " (its report is above)";
}

}  // namespace testing_support
