// SPDX-License-Identifier: MIT
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "twipkit/app/Form1.h"
#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/pixels/DeviceMapping.h"
#include "twipkit/host/pixels/Picture.h"
#include "twipkit/host/values/DeviceScale.h"
#include "twipkit/host/widgets/Label.h"
#include "twipkit/host/widgets/TextBox.h"
#include "twipkit/tests/support/ReferenceImage.h"

namespace twipkit {
namespace {

namespace fs = std::filesystem;

struct ToolRun {
  int status;
  std::string output;  // stdout and stderr together
};

// Runs the snapshot program with the arguments (already quoted for the shell), after the
// shell commands of before, which may also start it through another program.
ToolRun Snapshot(const std::string& arguments, const std::string& before = "") {
  const std::string command =
      before + std::string(TWIPKIT_SNAPSHOT_TOOL) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, "cannot start " + command};
  std::string output;
  std::array<char, 256> chunk{};
  while (fgets(chunk.data(), static_cast<int>(chunk.size()), pipe) != nullptr)
    output += chunk.data();
  const int raw = pclose(pipe);
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, output};
}

class SnapshotToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::path(::testing::TempDir()) / "twipkit-snapshot-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
  }
  void TearDown() override { fs::remove_all(directory_); }
  std::string PathOf(const std::string& name) const { return (directory_ / name).string(); }

  fs::path directory_;
};

TEST_F(SnapshotToolTest, WritesTheLoadedWindowAsItsReferenceShowsIt) {
  const ToolRun run = Snapshot(PathOf("loaded.png"));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(run.output.empty()) << run.output;
  testing_support::ExpectMatchesReference(LoadPng(PathOf("loaded.png")), "form1-loaded");
}

TEST_F(SnapshotToolTest, ReplaysPointerActionsBeforeTheSnapshot) {
  const ToolRun run = Snapshot(PathOf("held.png") + " move:550,290 press:550,290 wait:150");
  ASSERT_EQ(run.status, 0) << run.output;
  testing_support::ExpectMatchesReference(LoadPng(PathOf("held.png")), "form1-increment-held");
}

// The window the option names, with pointer actions as for Form1, at a scale if one is
// asked for: what the tool writes is what the windows' image tests draw, and at a scale
// the window as a desktop at that scale shows it.
TEST_F(SnapshotToolTest, DrawsTheWindowItIsNamed) {
  struct Case {
    const char* window;
    const char* actions;
    const char* reference;
  };
  const Case cases[] = {
      {"form1", "", "form1-loaded"},
      {"gallery", "", "gallery-loaded"},
      {"form1 --scale 1.5", "", "form1-loaded-scale-1.5"},
      {"form1 --scale 2", "", "form1-loaded-scale-2"},
      {"gallery --scale 1.5", "", "gallery-loaded-scale-1.5"},
      {"gallery --scale 2", "", "gallery-loaded-scale-2"},
      // No release on the container's track: its move there would start a drag.
      {"gallery",
       " press:489,233 wait:51 release:489,233 press:741,339 wait:6 release:741,339"
       " press:447,168",
       "gallery-scrolled"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reference);
    const std::string out = PathOf(std::string(c.reference) + ".png");
    const ToolRun run = Snapshot("--window " + std::string(c.window) + " " + out + c.actions);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(run.output.empty()) << run.output;
    testing_support::ExpectMatchesReference(LoadPng(out), c.reference);
  }
}

// The device rectangles the window's text may be drawn in: its labels' and text boxes'.
std::vector<PixelRect> TextAreas(const Widget& widget, const DeviceScale& scale) {
  std::vector<PixelRect> areas;
  for (const auto& child : widget.Children()) {
    if (dynamic_cast<const Label*>(child.get()) != nullptr ||
        dynamic_cast<const TextBox*>(child.get()) != nullptr) {
      areas.push_back(DeviceMapping(scale, 0).ToDevice(child->VisibleWindowPixelBounds()));
    }
    const std::vector<PixelRect> inside = TextAreas(*child, scale);
    areas.insert(areas.end(), inside.begin(), inside.end());
  }
  return areas;
}

// At a scale the picture is the window as that desktop shows it, its size rounded half to
// even, and what the headless host at that scale draws. Its text is drawn on the device's
// own pixels; everything else shows the logical pixel each device pixel falls in, exactly
// as the picture at scale 1 scaled up: device pixel x shows logical pixel floor(x / scale),
// so the columns repeat, period device pixels showing period x scale logical ones.
TEST_F(SnapshotToolTest, AtAScaleEachDevicePixelOutsideTheTextShowsTheLogicalPixelItFallsIn) {
  const ToolRun loaded = Snapshot(PathOf("loaded.png"));
  ASSERT_EQ(loaded.status, 0) << loaded.output;
  const PixelBuffer logical = LoadPng(PathOf("loaded.png"));
  ASSERT_EQ(logical.Width(), 570);
  ASSERT_EQ(logical.Height(), 324);
  const struct {
    const char* scale;
    int32_t width, height;
    std::vector<int32_t> period;  // the logical pixel of each device pixel in one period
    int32_t logicalPeriod;
  } cases[] = {
      {"2", 1140, 648, {0, 0}, 1},
      {"1.5", 855, 486, {0, 0, 1}, 2},
      // 712.5 rounds to 712.
      {"1.25", 712, 405, {0, 0, 1, 2, 3}, 4},
      {"3", 1710, 972, {0, 0, 0}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scale);
    const std::string out = PathOf(std::string("scaled-") + c.scale + ".png");
    const ToolRun run = Snapshot("--scale " + std::string(c.scale) + " " + out);
    ASSERT_EQ(run.status, 0) << run.output;
    const PixelBuffer device = LoadPng(out);
    ASSERT_EQ(device.Width(), c.width);
    ASSERT_EQ(device.Height(), c.height);
    const DeviceScale scale = DeviceScale::Named(c.scale).value();
    HeadlessHost env(1920, 1080, scale);
    Form1& form = env.Open<Form1>();
    EXPECT_EQ(device.Pixels(), env.Render(form).Pixels());
    const std::vector<PixelRect> text = TextAreas(form, scale);
    const auto inText = [&text](int32_t x, int32_t y) {
      return std::any_of(text.begin(), text.end(), [x, y](PixelRect r) {
        return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
      });
    };
    const auto shown = [&c](int32_t at) {
      const auto period = static_cast<int32_t>(c.period.size());
      return at / period * c.logicalPeriod + c.period[static_cast<size_t>(at % period)];
    };
    int32_t wrong = 0;
    int32_t finer = 0;
    for (int32_t y = 0; y < device.Height(); ++y) {
      for (int32_t x = 0; x < device.Width(); ++x) {
        const bool upscaled = device.Pixel(x, y) == logical.Pixel(shown(x), shown(y));
        (inText(x, y) ? finer : wrong) += upscaled ? 0 : 1;
      }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(finer, 0) << "the text is the logical text scaled up";
  }
}

TEST_F(SnapshotToolTest, BadArgumentsGiveOneLineAndStatusTwo) {
  const std::string out = PathOf("never.png");
  const std::string notPng = PathOf("window.bmp");
  for (const std::string& arguments :
       {std::string(), out + " click:1,2", out + " wait:-5", std::string("--verbose"), notPng,
        PathOf(".png"), "--window " + out, "--window form2 " + out, std::string("--window"),
        std::string("--window gallery"), out + " --window gallery", "--scale 1.3 " + out,
        "--scale " + out, std::string("--scale"), "--window gallery --scale 0 " + out}) {
    const ToolRun run = Snapshot(arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    EXPECT_EQ(run.output.rfind("twipkit-snapshot: ", 0), 0u) << run.output;
  }
  EXPECT_FALSE(fs::exists(out));
  EXPECT_FALSE(fs::exists(notPng));
}

TEST_F(SnapshotToolTest, AnOutputThatCannotBeWrittenLeavesNoFile) {
  const ToolRun missingFolder = Snapshot(PathOf("no/such/folder/out.png"));
  EXPECT_EQ(missingFolder.status, 1);
  EXPECT_NE(missingFolder.output.find("cannot write"), std::string::npos) << missingFolder.output;
  fs::create_directory(PathOf("taken.png"));
  const ToolRun onADirectory = Snapshot(PathOf("taken.png"));
  EXPECT_EQ(onADirectory.status, 1) << onADirectory.output;
  EXPECT_TRUE(fs::is_directory(PathOf("taken.png")));
  // Nothing but the directory made above: no partial or temporary file is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(directory_), fs::directory_iterator()), 1);
}

// A write that fails part way (a full device, the file size limit) is one line and status
// 1, and leaves what was there before, without a temporary file beside it. The device is
// reached through a link of the test's own: should the tool ever rename over its output,
// it replaces the link and not the device.
TEST_F(SnapshotToolTest, AWriteThatFailsPartWayIsOneLineAndLeavesWhatWasThere) {
  ASSERT_EQ(Snapshot(PathOf("kept.png")).status, 0);
  const PixelBuffer kept = LoadPng(PathOf("kept.png"));
  fs::create_symlink("/dev/full", PathOf("full.png"));
  fs::create_symlink("/dev/full", PathOf("full"));
  // Ignored, the signal of the file size limit leaves the write to fail.
  const std::string limited = "ulimit -f 8; trap '' XFSZ; ";
  const struct {
    const char* what;
    std::string before;
    std::string output;
    const char* reason;
  } cases[] = {
      {"a full device", "", PathOf("full.png"), "No space left on device"},
      {"a full device, whatever its name", "", PathOf("full"), "No space left on device"},
      {"a file over the size limit", limited, PathOf("kept.png"), "File too large"},
      {"a new file over the size limit", limited, PathOf("new.png"), "File too large"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ToolRun run = Snapshot(c.output, c.before);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "twipkit-snapshot: cannot write '" + c.output + "': " + c.reason + "\n");
  }
  EXPECT_EQ(LoadPng(PathOf("kept.png")).Pixels(), kept.Pixels());
  EXPECT_TRUE(fs::is_symlink(PathOf("full.png")));
  EXPECT_TRUE(fs::is_symlink(PathOf("full")));
  EXPECT_EQ(std::distance(fs::directory_iterator(directory_), fs::directory_iterator()), 3);
}

// Root may write in any folder, so as root the tool is run as nobody.
TEST_F(SnapshotToolTest, AFolderItMayNotWriteInIsOneLine) {
  const std::string before =
      geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
  if (Snapshot("--version", before).status != 0) {
    GTEST_SKIP() << "the tool cannot be run as nobody from where it was built";
  }
  fs::create_directory(PathOf("locked"));
  fs::permissions(PathOf("locked"),
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  const ToolRun run = Snapshot(PathOf("locked/out.png"), before);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output, "twipkit-snapshot: cannot write '" + PathOf("locked/out.png") +
                            "': Permission denied\n");
  EXPECT_TRUE(fs::is_empty(PathOf("locked")));
}

TEST_F(SnapshotToolTest, HelpSaysHow) {
  const ToolRun run = Snapshot("--help");
  EXPECT_EQ(run.status, 0);
  for (const char* word : {"usage: twipkit-snapshot [--window NAME] [--scale S] OUTPUT.png",
                           "gallery", "press:X,Y", "wait:MS"}) {
    EXPECT_NE(run.output.find(word), std::string::npos) << word;
  }
  const ToolRun version = Snapshot("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_THAT(version.output,
              ::testing::MatchesRegex("twipkit-snapshot [0-9]+\\.[0-9]+\\.[0-9]+\n"));
}

// The comparison itself must notice a change and leave a diff to look at.
TEST_F(SnapshotToolTest, TheReferenceComparisonCatchesASmallChange) {
  ASSERT_EQ(Snapshot(PathOf("loaded.png")).status, 0);
  PixelBuffer changed = LoadPng(PathOf("loaded.png"));
  changed.FillRect({100, 100, 105, 105}, 0xFFFF00FFu);
  const fs::path previous = fs::current_path();
  fs::current_path(directory_);
  EXPECT_NONFATAL_FAILURE(testing_support::ExpectMatchesReference(changed, "form1-loaded"),
                          "pixels differ");
  EXPECT_TRUE(fs::exists("form1-loaded.diff.png"));
  fs::current_path(previous);
}

// Two notches of the wheel over the vertical bar are its two clicks; a key shows the focus
// cue, so the keyboard's picture differs from the loaded one even where no value moved.
TEST_F(SnapshotToolTest, ReplaysWheelTurnsAndKeysBeforeTheSnapshot) {
  ASSERT_EQ(Snapshot(PathOf("wheel.png") + " wheel:550,150,-2").status, 0);
  ASSERT_EQ(Snapshot(PathOf("clicks.png") +
                     " press:550,290 release:550,290 press:550,290 release:550,290")
                .status,
            0);
  EXPECT_EQ(LoadPng(PathOf("wheel.png")).Pixels(), LoadPng(PathOf("clicks.png")).Pixels());
  const ToolRun keys = Snapshot(PathOf("keys.png") + " key:tab key:tab key:tab");
  ASSERT_EQ(keys.status, 0) << keys.output;
  ASSERT_EQ(Snapshot(PathOf("loaded.png")).status, 0);
  EXPECT_NE(LoadPng(PathOf("keys.png")).Pixels(), LoadPng(PathOf("loaded.png")).Pixels());
  const ToolRun help = Snapshot("--help");
  for (const char* word : {"wheel:X,Y,N", "key:NAME"}) {
    EXPECT_NE(help.output.find(word), std::string::npos) << word;
  }
}

// A session recorded on the real demonstration window: the combo's fourth row picked.
const std::string kRecording =
    std::string(TWIPKIT_TEST_DATA_DIR) + "/recordings/form1-combo-pick.twiprec";

std::string RecordingBytes() {
  std::ifstream file(kRecording, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

TEST_F(SnapshotToolTest, ReplaysARecordingToItsLastFrameAndEveryFrame) {
  const ToolRun run = Snapshot("--replay " + kRecording + " " + PathOf("last.png") + " --frames " +
                               PathOf("frames"));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output, "10 events replayed, 64 frames, 32 checksums matched\n");
  const auto frames = std::distance(fs::directory_iterator(PathOf("frames")), {});
  EXPECT_EQ(frames, 64);
  EXPECT_EQ(LoadPng(PathOf("last.png")).Pixels(),
            LoadPng(PathOf("frames/frame-000064.png")).Pixels());
  // Stopped before the panel opened, the window is as it loaded.
  ASSERT_EQ(Snapshot("--replay " + kRecording + " " + PathOf("early.png") + " --until 2").status,
            0);
  ASSERT_EQ(Snapshot(PathOf("loaded.png")).status, 0);
  EXPECT_EQ(LoadPng(PathOf("early.png")).Pixels(), LoadPng(PathOf("loaded.png")).Pixels());
}

// Cut anywhere, made of random bytes or of a newer format: one line and status 2.
TEST_F(SnapshotToolTest, ABadRecordingIsOneLineAndStatusTwo) {
  const std::string bytes = RecordingBytes();
  std::vector<std::string> bad = {"", "\x7f\x45\x4c\x46\x02\x01",
                                  "twipkit-recording 2\n" + bytes.substr(bytes.find('\n') + 1)};
  std::mt19937_64 random(5);
  std::string noise(300, '\0');
  for (char& byte : noise) byte = static_cast<char>(random());
  bad.push_back(noise);
  constexpr size_t kEvery = 397;
  for (size_t size = 1; size < bytes.size(); size += kEvery) bad.push_back(bytes.substr(0, size));
  for (size_t index = 0; index < bad.size(); ++index) {
    SCOPED_TRACE("bad recording " + std::to_string(index));
    const std::string path = PathOf("bad.twiprec");
    std::ofstream(path, std::ios::binary) << bad[index];
    const ToolRun run = Snapshot("--replay " + path + " " + PathOf("bad.png"));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    EXPECT_EQ(run.output.rfind("twipkit-snapshot: " + path + ": line ", 0), 0u) << run.output;
  }
  EXPECT_NE(Snapshot("--replay " + PathOf("bad.twiprec") + " x.png").output.find("line"),
            std::string::npos);
}

TEST_F(SnapshotToolTest, AReplayThatPartsFromItsRecordingNamesTheEventAndEndsWithStatusThree) {
  std::string bytes = RecordingBytes();
  const size_t sum = bytes.find("\nf 0 ", bytes.find("\nr ")) + 5;
  bytes.replace(sum, 16, "0123456789abcdef");
  const std::string path = PathOf("changed.twiprec");
  std::ofstream(path, std::ios::binary) << bytes;
  const ToolRun run = Snapshot("--replay " + path + " " + PathOf("changed.png"));
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.output.find("the frames part after event 4"), std::string::npos) << run.output;
  EXPECT_TRUE(fs::exists(PathOf("changed.png")));
  const ToolRun other =
      Snapshot("--replay " + kRecording + " " + PathOf("other.png") + " --window gallery");
  EXPECT_EQ(other.status, 3);
  EXPECT_NE(other.output.find("line "), std::string::npos) << other.output;
}

}  // namespace
}  // namespace twipkit
