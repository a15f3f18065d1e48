// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/pixels/Picture.h"
#include "twipkit/host/values/DeviceScale.h"
#include "twipkit/tests/support/DamagedFrame.h"
#include "twipkit/tests/support/ReferenceImage.h"
#include "twipkit/tools/snapshot/SnapshotScript.h"
#include "twipkit/tools/snapshot/SnapshotWindows.h"

// Each control's page under docs/controls/ shows pictures, each followed by the command that
// draws it. The pictures are redrawn here with the very commands the pages show, so a page
// whose picture no longer matches what its command draws, or whose command no longer runs,
// fails.
namespace twipkit {
namespace {

namespace fs = std::filesystem;

const fs::path kPages = fs::path(TWIPKIT_SOURCE_DIR) / "docs" / "controls";
// The program as a reader runs it from the top of the tree, and the folder its pictures go.
const std::string kPageTool = "build/default/tools/twipkit-snapshot";
const std::string kPageOutputs = "/tmp/";

// A picture on a page and the words of the first code block after it.
struct Picture {
  std::string file;
  std::vector<std::string> command;
  int line;
};

std::vector<std::string> Lines(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

std::vector<Picture> PicturesOf(const fs::path& page) {
  static const std::regex image(R"(^!\[[^\]]*\]\(([^)/]+\.png)\)$)");
  const std::vector<std::string> lines = Lines(page);
  std::vector<Picture> pictures;
  std::smatch match;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!std::regex_match(lines[i], match, image)) continue;
    Picture picture{match[1].str(), {}, static_cast<int>(i + 1)};
    size_t fence = i + 1;
    while (fence < lines.size() && lines[fence] != "```") ++fence;
    // A block of one line: the command alone.
    if (fence + 2 < lines.size() && lines[fence + 2] == "```") {
      picture.command = Words(lines[fence + 1]);
    }
    pictures.push_back(picture);
  }
  return pictures;
}

std::vector<std::string> PageNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kPages)) {
    if (entry.path().extension() == ".md") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

struct ToolRun {
  int status;
  std::string output;  // stdout and stderr together
};

// Runs the snapshot program with the words as its arguments, exactly as the page wrote them:
// no shell comes between.
ToolRun RunSnapshotTool(const std::vector<std::string>& arguments, const fs::path& log) {
  std::vector<char*> argv;
  std::string tool = TWIPKIT_SNAPSHOT_TOOL;
  argv.push_back(tool.data());
  std::vector<std::string> words = arguments;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, tool.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return {-1, "cannot start " + tool};
  int raw = 0;
  if (waitpid(child, &raw, 0) != child) return {-1, "lost " + tool};
  std::ifstream in(log);
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1,
          std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
}

// Replays a snapshot command's actions in this process one by one and expects the frame
// composed from what each damaged to equal the whole window composed afresh, from the
// window's first frame to the picture.
void ExpectEachFrameComposedWhole(std::vector<std::string> arguments) {
  std::string window = SnapshotWindows::All().front().name;
  DeviceScale scale;
  while (arguments.size() >= 2 && (arguments[0] == "--window" || arguments[0] == "--scale")) {
    if (arguments[0] == "--window") {
      window = arguments[1];
    } else {
      const std::optional<DeviceScale> named = DeviceScale::Named(arguments[1]);
      ASSERT_TRUE(named) << arguments[1];
      scale = *named;
    }
    arguments.erase(arguments.begin(), arguments.begin() + 2);
  }
  const SnapshotWindows::Entry* entry = SnapshotWindows::Find(window);
  ASSERT_NE(entry, nullptr) << window;
  ASSERT_FALSE(arguments.empty()) << "no output";
  HeadlessHost env(1920, 1080, scale);
  Window& opened = entry->open(env.Host());
  std::optional<std::string> differs = testing_support::DamagedFrameDiffers(env, opened);
  EXPECT_FALSE(differs) << "opened: " << *differs;
  for (auto word = arguments.begin() + 1; word != arguments.end() && !differs; ++word) {
    SnapshotScript::Parse({*word}).Replay(env, opened);
    differs = testing_support::DamagedFrameDiffers(env, opened);
    EXPECT_FALSE(differs) << *word << ": " << *differs;
  }
}

class ControlPageTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    std::string pattern = (fs::path(::testing::TempDir()) / "twipkit-pages-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
  }
  void TearDown() override { fs::remove_all(directory_); }

  fs::path directory_;
};

TEST_P(ControlPageTest, EachPictureIsWhatTheCommandUnderItDraws) {
  const std::string page = GetParam() + ".md";
  const std::vector<Picture> pictures = PicturesOf(kPages / page);
  ASSERT_FALSE(pictures.empty()) << page << " shows no picture";
  for (const Picture& picture : pictures) {
    SCOPED_TRACE(page + ":" + std::to_string(picture.line) + ": " + picture.file);
    ASSERT_GE(picture.command.size(), 2u) << "no one-line command in the block under it";
    EXPECT_EQ(picture.command[0], kPageTool);
    // The command writes the picture it stands under, and nothing else.
    std::vector<std::string> arguments(picture.command.begin() + 1, picture.command.end());
    const std::string output = (directory_ / picture.file).string();
    const auto written =
        std::count(arguments.begin(), arguments.end(), kPageOutputs + picture.file);
    ASSERT_EQ(written, 1) << "its command does not write " << kPageOutputs << picture.file;
    std::replace(arguments.begin(), arguments.end(), kPageOutputs + picture.file, output);
    const ToolRun run = RunSnapshotTool(arguments, directory_ / "tool.log");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "");
    testing_support::ExpectMatchesReference(LoadPng(output), fs::path(picture.file).stem().string(),
                                            kPages.string());
  }
}

TEST_P(ControlPageTest, EachCommandComposesWhatItDamagedAsTheWholeWindowWouldBe) {
  for (const Picture& picture : PicturesOf(kPages / (GetParam() + ".md"))) {
    SCOPED_TRACE(picture.file);
    if (picture.command.size() < 2) continue;  // EachPictureIsWhatTheCommandUnderItDraws says
    ExpectEachFrameComposedWhole({picture.command.begin() + 1, picture.command.end()});
  }
}

// What a page links to by name lies beside it.
TEST_P(ControlPageTest, ItsLinksToOtherPagesLeadToPages) {
  static const std::regex link(R"(\]\(([A-Za-z]+\.md)(#[a-z-]+)?\))");
  for (const std::string& line : Lines(kPages / (GetParam() + ".md"))) {
    for (std::sregex_iterator it(line.begin(), line.end(), link), end; it != end; ++it) {
      EXPECT_TRUE(fs::exists(kPages / (*it)[1].str())) << (*it)[1];
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Docs, ControlPageTest, ::testing::ValuesIn(PageNames()),
                         [](const ::testing::TestParamInfo<std::string>& page) {
                           return page.param;
                         });

// A picture no page shows, or that two show, would go stale unseen.
TEST(ControlPagesTest, EveryPictureBesideThePagesIsShownByOnePage) {
  std::multiset<std::string> shown;
  for (const std::string& name : PageNames()) {
    for (const Picture& picture : PicturesOf(kPages / (name + ".md"))) shown.insert(picture.file);
  }
  for (const auto& entry : fs::directory_iterator(kPages)) {
    if (entry.path().extension() != ".png") continue;
    EXPECT_EQ(shown.count(entry.path().filename().string()), 1u) << entry.path().filename();
  }
}

TEST(ControlPagesTest, TheReadmesControlsTableLinksEveryPage) {
  std::ifstream in(fs::path(TWIPKIT_SOURCE_DIR) / "README.md");
  const std::string readme(std::istreambuf_iterator<char>(in), {});
  const size_t table = readme.find("## The controls");
  ASSERT_NE(table, std::string::npos);
  const std::string section = readme.substr(table, readme.find("\n## ", table + 1) - table);
  for (const std::string& name : PageNames()) {
    EXPECT_NE(section.find("](docs/controls/" + name + ".md)"), std::string::npos) << name;
  }
}

// The README's snapshot commands, but for replays, which draw a recorded session rather
// than a window's actions (their own tests cover them).
std::vector<std::vector<std::string>> ReadmeCommands() {
  std::vector<std::vector<std::string>> commands;
  for (const std::string& line : Lines(fs::path(TWIPKIT_SOURCE_DIR) / "README.md")) {
    if (line.rfind(kPageTool + " ", 0) != 0 || line.find(" --replay ") != std::string::npos) {
      continue;
    }
    const std::vector<std::string> words = Words(line);
    commands.emplace_back(words.begin() + 1, words.end());
  }
  return commands;
}

// Each picture the README shows from docs/ is what a command it shows draws, writing the
// picture's name under /tmp/, as the control pages' pictures are.
TEST(ControlPagesTest, TheReadmesPicturesAreWhatItsCommandsDraw) {
  static const std::regex image(R"(!\[[^\]]*\]\(docs/([^)/]+\.png)\))");
  std::ifstream in(fs::path(TWIPKIT_SOURCE_DIR) / "README.md");
  const std::string readme(std::istreambuf_iterator<char>(in), {});
  const std::vector<std::vector<std::string>> commands = ReadmeCommands();
  std::set<std::string> checked;
  std::string pattern = (fs::path(::testing::TempDir()) / "twipkit-readme-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path directory = pattern;
  for (std::sregex_iterator it(readme.begin(), readme.end(), image), end; it != end; ++it) {
    const std::string file = (*it)[1].str();
    if (!checked.insert(file).second) continue;  // shown twice, drawn once
    SCOPED_TRACE(file);
    const auto command = std::find_if(commands.begin(), commands.end(), [&](const auto& words) {
      return std::count(words.begin(), words.end(), kPageOutputs + file) == 1;
    });
    ASSERT_NE(command, commands.end()) << "no command writes " << kPageOutputs << file;
    std::vector<std::string> arguments = *command;
    const std::string output = (directory / file).string();
    std::replace(arguments.begin(), arguments.end(), kPageOutputs + file, output);
    const ToolRun run = RunSnapshotTool(arguments, directory / "tool.log");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "");
    testing_support::ExpectMatchesReference(LoadPng(output), fs::path(file).stem().string(),
                                            (fs::path(TWIPKIT_SOURCE_DIR) / "docs").string());
  }
  fs::remove_all(directory);
  EXPECT_FALSE(checked.empty()) << "the README shows no picture";
}

TEST(ControlPagesTest, TheReadmesPicturesComposeWhatTheyDamagedAsTheWholeWindowWouldBe) {
  const std::vector<std::vector<std::string>> commands = ReadmeCommands();
  for (const std::vector<std::string>& command : commands) {
    std::string line = kPageTool;
    for (const std::string& word : command) line += " " + word;
    SCOPED_TRACE(line);
    ExpectEachFrameComposedWhole(command);
  }
  EXPECT_FALSE(commands.empty()) << "the README shows no snapshot command";
}

}  // namespace
}  // namespace twipkit
