// SPDX-License-Identifier: MIT
#include "twipkit/tools/measure/ChildProcess.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

// Starts a program by fork and exec, keeps its stderr in a memory file, and later ends and reaps
// it. The constructor prepares the arguments and environment before the fork, then waits on a pipe
// that closes on exec: end of file means the program runs, an errno means it could not start. From
// then on Running, Ending and Stop learn of its end through Reap, which stores the wait status
// once; after that the pid is neither waited for nor signalled again.
extern char** environ;

namespace twipkit::measure {
namespace {

constexpr std::size_t kShownOutput = 2000;
constexpr auto kReapPoll = std::chrono::milliseconds(5);

// "NAME=value" strings for the program: the tool's own environment with the changes made.
std::vector<std::string> EnvironmentWith(
    const std::map<std::string, std::optional<std::string>>& changes) {
  std::vector<std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string variable = *entry;
    // A changed name is dropped here even when it gets a new value below, so it cannot appear
    // twice.
    if (!changes.contains(variable.substr(0, variable.find('=')))) variables.push_back(variable);
  }
  for (const auto& [name, value] : changes) {
    if (value) variables.push_back(name + "=" + *value);
  }
  return variables;
}

// The pointers lead into strings, which must stay alive and unchanged until exec. The null at the
// end is how exec finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  pointers.reserve(strings.size() + 1);
  for (std::string& string : strings) pointers.push_back(string.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Above the descriptors a program is given, so that putting one in place cannot overwrite
// another still to be placed.
int Lifted(int fd) { return fd < 0 ? fd : fcntl(fd, F_DUPFD_CLOEXEC, 10); }

// In the child, between fork and exec: only calls that allocate nothing. Any failure is sent
// to the parent as its errno through report.
[[noreturn]] void BecomeProgram(char** argv, char** envp, int stderrFd, int handedFd, int report) {
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // Lifted first, since the failure of any later step is sent through it. The copy still closes on
  // exec, which the waiting parent relies on.
  report = Lifted(report);
  stderrFd = Lifted(stderrFd);
  handedFd = Lifted(handedFd);
  const int null = Lifted(open("/dev/null", O_RDWR | O_CLOEXEC));
  // dup2 leaves the descriptors it makes open across exec.
  bool ready = report >= 0 && stderrFd >= 0 && null >= 0 && dup2(null, STDIN_FILENO) >= 0 &&
               dup2(null, STDOUT_FILENO) >= 0 && dup2(stderrFd, STDERR_FILENO) >= 0;
  if (ready && handedFd >= 0) ready = dup2(handedFd, 3) >= 0;
  if (ready) execvpe(argv[0], argv, envp);
  // execvpe returns only on failure, and the checks above stop at the first failed call, so errno
  // still belongs to the step that failed. It is saved before write can change it.
  const int error = errno;
  [[maybe_unused]] const ssize_t sent = write(report, &error, sizeof error);
  // Unlike exit, this runs no exit handlers and flushes no stdio buffers copied from the parent.
  _exit(127);
}

}  // namespace

ChildProcess::ChildProcess(const Start& start) {
  if (start.command.empty()) throw std::runtime_error("no program to start");
  name_ = start.command.front().substr(start.command.front().rfind('/') + 1);
  std::vector<std::string> command = start.command;
  std::vector<std::string> environment = EnvironmentWith(start.environment);
  std::vector<char*> argv = Pointers(command);
  std::vector<char*> envp = Pointers(environment);
  // In memory, so that nothing is left on disk however the tool ends.
  stderrFd_ = memfd_create("stderr", MFD_CLOEXEC);
  int report[2] = {-1, -1};
  if (stderrFd_ < 0 || pipe2(report, O_CLOEXEC) != 0) {
    const int error = errno;
    if (stderrFd_ >= 0) close(stderrFd_);
    throw std::runtime_error("cannot start " + name_ + ": " + strerror(error));
  }
  pid_ = fork();
  if (pid_ == 0) BecomeProgram(argv.data(), envp.data(), stderrFd_, start.handedFd, report[1]);
  // Saved before close can overwrite it.
  const int forkError = errno;
  // While the parent held this end open, the read below would never see end of file after a
  // successful exec.
  close(report[1]);
  int error = 0;
  const ssize_t got = pid_ < 0 ? 0 : read(report[0], &error, sizeof error);
  close(report[0]);
  if (pid_ < 0) error = forkError;
  if (pid_ < 0 || got == static_cast<ssize_t>(sizeof error)) {
    // The child is already on its way to _exit, so this wait is short and leaves no zombie. A
    // constructor that throws gets no destructor call, hence the close by hand too.
    if (pid_ > 0) Reap(0);
    close(stderrFd_);
    throw std::runtime_error("cannot start " + start.command.front() + ": " + strerror(error));
  }
}

ChildProcess::~ChildProcess() {
  Stop();
  close(stderrFd_);
}

bool ChildProcess::Running() {
  Reap(WNOHANG);
  return !status_;
}

void ChildProcess::Reap(int options) {
  if (status_ || pid_ <= 0) return;
  int status = 0;
  // With WNOHANG waitpid gives 0 while the program runs, which leaves status_ empty.
  if (waitpid(pid_, &status, options) == pid_) status_ = status;
}

std::string ChildProcess::Ending(const std::string& when) {
  if (Running()) return {};
  std::string ending = name_;
  if (WIFSIGNALED(*status_)) {
    ending += " was ended by signal " + std::to_string(WTERMSIG(*status_));
  } else {
    ending += " ended with status " + std::to_string(WEXITSTATUS(*status_));
  }
  const std::string written = Written();
  return written.empty() ? ending + when : ending + when + "; it wrote:\n" + written;
}

void ChildProcess::Stop(std::chrono::milliseconds grace) {
  if (!Running()) return;
  kill(pid_, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + grace;
  while (Running() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(kReapPoll);
  }
  // Until it is reaped the pid cannot pass to another process, so the signal reaches this program
  // or nothing.
  if (Running()) kill(pid_, SIGKILL);
  Reap(0);
}

std::string ChildProcess::Written() const {
  std::string text(kShownOutput, '\0');
  // The child writes through the same file offset. pread takes its own, so it reads from the start
  // and does not move where the program writes next.
  const ssize_t got = pread(stderrFd_, text.data(), text.size(), 0);
  text.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return text;
}

}  // namespace twipkit::measure
