// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "twipkit/host/pixels/OutputFile.h"

namespace twipkit {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

Bytes Pattern(size_t size, uint8_t seed) {
  Bytes bytes(size);
  for (size_t index = 0; index < size; ++index) {
    bytes[index] = static_cast<uint8_t>(index * 7 + seed);
  }
  return bytes;
}

Bytes Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a write answers, or "written".
std::string Outcome(const std::string& path, const Bytes& bytes) {
  return output_file::Write(path, bytes).value_or("written");
}

// Runs a write in a child process, for limits and credentials this process must keep.
std::string OutcomeInChild(const std::function<void()>& prepare, const std::string& path,
                           const Bytes& bytes) {
  std::array<int, 2> pipe{};
  if (::pipe(pipe.data()) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    ::close(pipe[0]);
    prepare();
    const std::string outcome = Outcome(path, bytes);
    const bool told =
        ::write(pipe[1], outcome.data(), outcome.size()) == static_cast<ssize_t>(outcome.size());
    _exit(told ? 0 : 1);
  }
  ::close(pipe[1]);
  std::string outcome;
  std::array<char, 256> chunk{};
  ssize_t read = 0;
  while ((read = ::read(pipe[0], chunk.data(), chunk.size())) > 0) {
    outcome.append(chunk.data(), static_cast<size_t>(read));
  }
  ::close(pipe[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? outcome : "the child failed";
}

// The file size limit, with its signal ignored so that the write itself fails.
void LimitFileSize() {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{4096, 4096};
  setrlimit(RLIMIT_FSIZE, &limit);
}

// Root writes in any folder whatever its mode: the child gives up root first.
void GiveUpRoot() {
  if (geteuid() != 0) return;
  constexpr uid_t kNobody = 65534;
  if (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0 ||
      setresuid(kNobody, kNobody, kNobody) != 0) {
    _exit(1);
  }
}

class OutputFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::path(::testing::TempDir()) / "twipkit-output-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
    fs::permissions(directory_, fs::perms::owner_all | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
  }
  void TearDown() override {
    fs::permissions(directory_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(directory_);
  }
  std::string PathOf(const std::string& name) const { return (directory_ / name).string(); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory_)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  fs::path directory_;
};

// A reader that opened the old file keeps the whole old file: the new one is renamed over
// it, never written into it.
TEST_F(OutputFileTest, AFileIsReplacedWholeAndNoTemporaryStays) {
  const Bytes first = Pattern(100, 1);
  const Bytes second = Pattern(70'000, 2);
  ASSERT_EQ(Outcome(PathOf("out.png"), first), "written");
  EXPECT_EQ(Read(PathOf("out.png")), first);
  fs::create_hard_link(PathOf("out.png"), PathOf("reader.png"));
  ASSERT_EQ(Outcome(PathOf("out.png"), second), "written");
  EXPECT_EQ(Read(PathOf("out.png")), second);
  EXPECT_EQ(Read(PathOf("reader.png")), first);
  ASSERT_EQ(Outcome(PathOf("empty.png"), {}), "written");
  EXPECT_TRUE(Read(PathOf("empty.png")).empty());
  EXPECT_THAT(Names(), UnorderedElementsAre("out.png", "reader.png", "empty.png"));
}

// Renaming over a device node would put a plain file in its place (as root, in /dev). The
// devices are reached through links of this test's own, so that a fault replaces a link.
TEST_F(OutputFileTest, DevicesAndFifosAreWrittenInPlace) {
  fs::create_symlink("/dev/null", PathOf("null.png"));
  fs::create_symlink("/dev/full", PathOf("full.png"));
  EXPECT_EQ(Outcome(PathOf("null.png"), Pattern(10, 0)), "written");
  EXPECT_EQ(Outcome(PathOf("full.png"), Pattern(10, 0)), "No space left on device");
  EXPECT_TRUE(fs::is_symlink(PathOf("null.png")));
  EXPECT_TRUE(fs::is_symlink(PathOf("full.png")));

  ASSERT_EQ(mkfifo(PathOf("fifo").c_str(), 0600), 0);
  // Opened for reading first, so that the write's open finds a reader and does not wait;
  // the bytes fit the pipe's buffer.
  const int reader = ::open(PathOf("fifo").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const Bytes sent = Pattern(1000, 3);
  EXPECT_EQ(Outcome(PathOf("fifo"), sent), "written");
  Bytes received(2 * sent.size());
  const ssize_t got = ::read(reader, received.data(), received.size());
  ::close(reader);
  received.resize(static_cast<size_t>(std::max<ssize_t>(got, 0)));
  EXPECT_EQ(received, sent);
  EXPECT_TRUE(fs::is_fifo(PathOf("fifo")));

  for (const std::string& path : {std::string("/dev/full"), PathOf("full.png"), PathOf("fifo")}) {
    EXPECT_TRUE(output_file::WrittenInPlace(path)) << path;
  }
  ASSERT_EQ(Outcome(PathOf("file.png"), sent), "written");
  for (const std::string& path : {PathOf("file.png"), PathOf("missing.png"), std::string()}) {
    EXPECT_FALSE(output_file::WrittenInPlace(path)) << path;
  }
}

// A write that fails part way or cannot start leaves whatever was there before, and no
// temporary file beside it.
TEST_F(OutputFileTest, AFailedWriteLeavesWhatWasThere) {
  const Bytes kept = Pattern(100, 4);
  const Bytes large = Pattern(70'000, 5);
  ASSERT_EQ(Outcome(PathOf("kept.png"), kept), "written");
  fs::create_directory(PathOf("folder.png"));
  fs::create_directory(PathOf("locked"));
  fs::permissions(PathOf("locked"), fs::perms::owner_read | fs::perms::owner_exec |
                                        fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
  const auto nothing = [] {};
  const struct {
    const char* what;
    std::function<void()> prepare;
    std::string path;
    const char* outcome;
  } cases[] = {
      {"over the file size limit", LimitFileSize, PathOf("kept.png"), "File too large"},
      {"a new file over the limit", LimitFileSize, PathOf("new.png"), "File too large"},
      {"a folder that cannot be written", GiveUpRoot, PathOf("locked/new.png"),
       "Permission denied"},
      {"a missing folder", nothing, PathOf("missing/new.png"), "No such file or directory"},
      {"a folder at the name", nothing, PathOf("folder.png"), "Is a directory"},
      {"no name", nothing, "", "no file name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(OutcomeInChild(c.prepare, c.path, large), c.outcome);
  }
  EXPECT_EQ(Read(PathOf("kept.png")), kept);
  EXPECT_THAT(Names(), UnorderedElementsAre("kept.png", "folder.png", "locked"));
  EXPECT_TRUE(fs::is_empty(PathOf("locked")));
  EXPECT_TRUE(fs::is_empty(PathOf("folder.png")));
}

}  // namespace
}  // namespace twipkit
