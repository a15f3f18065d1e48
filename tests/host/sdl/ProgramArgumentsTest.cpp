// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "twipkit/host/sdl/ProgramArguments.h"

namespace twipkit {
namespace {

using Request = ProgramArguments::Request;

// The drivers a refusal names are those that show windows on the system built for.
#if defined(_WIN32)
constexpr const char* kDriverNeeded = "--video-driver needs the name of a driver (windows)";
#else
// The text is compared whole, so the order of the drivers in the brackets counts too.
constexpr const char* kDriverNeeded = "--video-driver needs the name of a driver (x11, wayland)";
#endif

// The count comes from the vector, and no null pointer follows the last argument as it would in
// main's argv, so the parser must stop at the count.
ProgramArguments Parse(const std::vector<const char*>& argv) {
  return ProgramArguments(static_cast<int>(argv.size()), argv.data());
}

// The first argument that cannot be taken decides the refusal: in "x --help" it is "x" that is
// named, and the help is not given. The video driver is no request of its own, so it may follow
// --help and leaves Request::kHelp standing.
TEST(ProgramArgumentsTest, OnlyHelpOrVersionAloneIsTaken) {
  const struct {
    std::vector<const char*> argv;
    Request asked;
    // Empty exactly where the row is not refused. Control characters come out as question marks,
    // so a newline, a tab and 0x7F in "a\nb\tc\x7F" give "a?b?c?".
    const char* refusal;
  } cases[] = {
      {{"twipkit-demo"}, Request::kRun, ""},
      {{"twipkit-demo", "--help"}, Request::kHelp, ""},
      {{"twipkit-demo", "--version"}, Request::kVersion, ""},
      {{"twipkit-demo", "--frob"}, Request::kRefuse, "unknown argument \"--frob\""},
      {{"twipkit-demo", "-h"}, Request::kRefuse, "unknown argument \"-h\""},
      {{"twipkit-demo", ""}, Request::kRefuse, "unknown argument \"\""},
      {{"twipkit-demo", "--help", "--version"},
       Request::kRefuse,
       "--help takes no other argument, not \"--version\""},
      {{"twipkit-demo", "--version", "x"},
       Request::kRefuse,
       "--version takes no other argument, not \"x\""},
      {{"twipkit-demo", "x", "--help"}, Request::kRefuse, "unknown argument \"x\""},
      {{"twipkit-demo", "--video-driver", "wayland"}, Request::kRun, ""},
      {{"twipkit-demo", "--help", "--video-driver", "x11"}, Request::kHelp, ""},
      {{"twipkit-demo", "--video-driver"}, Request::kRefuse, kDriverNeeded},
      {{"twipkit-demo", "--video-driver", "x11", "--frob"},
       Request::kRefuse,
       "unknown argument \"--frob\""},
      // A refusal is one line whatever the argument holds.
      {{"twipkit-demo", "a\nb\tc\x7F"}, Request::kRefuse, "unknown argument \"a?b?c?\""},
  };
  for (const auto& c : cases) {
    const ProgramArguments arguments = Parse(c.argv);
    SCOPED_TRACE(c.refusal);
    EXPECT_EQ(arguments.Asked(), c.asked);
    EXPECT_EQ(arguments.Refusal(), c.refusal);
  }
  // The table checks only the request and the refusal, so the driver's name is looked at here;
  // without the option it is an empty string, not a missing value.
  EXPECT_EQ(Parse({"twipkit-demo", "--video-driver", "wayland"}).VideoDriver(), "wayland");
  EXPECT_EQ(Parse({"twipkit-demo"}).VideoDriver(), "");
}

// The name starts the program's messages; the command is offered to the user to type, so
// a shell must read it back as argv[0].
// The recording's options go with any request and in any order; a value that is missing or
// not a count is refused.
TEST(ProgramArgumentsTest, TheRecordingsFileAndChecksumsAreTakenWithTheirValues) {
  const struct {
    std::vector<const char*> argv;
    Request asked;
    // What was read before a refusal stays: the row refused for 1000001 still has the path "s"
    // from the --record in front of it.
    const char* path;
    // A refused count leaves the default. The first row takes the default by its constant and
    // others spell it as 10, so a change of the constant fails here until those rows follow.
    int32_t checksums;
    const char* refusal;
  } cases[] = {
      {{"demo"}, Request::kRun, "", ProgramArguments::kDefaultRecordChecksums, ""},
      {{"demo", "--record", "s.twiprec"}, Request::kRun, "s.twiprec", 10, ""},
      {{"demo", "--record-checksums", "0", "--record", "s", "--video-driver", "x11"},
       Request::kRun,
       "s",
       0,
       ""},
      {{"demo", "--help", "--record", "s", "--record-checksums", "1000000"},
       Request::kHelp,
       "s",
       1'000'000,
       ""},
      {{"demo", "--record"}, Request::kRefuse, "", 10, "--record needs the name of a file"},
      {{"demo", "--record", ""}, Request::kRefuse, "", 10, "--record needs the name of a file"},
      {{"demo", "--record", "s", "--record-checksums", "1000001"},
       Request::kRefuse,
       "s",
       10,
       "--record-checksums takes a number of frames from 0 to 1000000, not \"1000001\""},
      {{"demo", "--record-checksums", "2x"},
       Request::kRefuse,
       "",
       10,
       "--record-checksums takes a number of frames from 0 to 1000000, not \"2x\""},
  };
  for (const auto& c : cases) {
    const ProgramArguments arguments = Parse(c.argv);
    SCOPED_TRACE(arguments.Usage() + " / " + c.refusal);
    EXPECT_EQ(arguments.Asked(), c.asked);
    EXPECT_EQ(arguments.RecordPath(), c.path);
    EXPECT_EQ(arguments.RecordChecksums(), c.checksums);
    EXPECT_EQ(arguments.Refusal(), c.refusal);
  }
}

// A scale is one of those there are, taken with any request; anything else is refused.
TEST(ProgramArgumentsTest, TheScaleIsOneOfTheScalesThereAre) {
  const struct {
    std::vector<const char*> argv;
    Request asked;
    // Kept as a number and compared with Factor(). In the last row the 2 was read before "--frob"
    // was refused, so the scale is there although the request is Request::kRefuse.
    std::optional<double> scale;
    const char* refusal;
  } cases[] = {
      {{"demo"}, Request::kRun, std::nullopt, ""},
      {{"demo", "--scale", "2"}, Request::kRun, 2.0, ""},
      {{"demo", "--scale", "1.25", "--video-driver", "x11"}, Request::kRun, 1.25, ""},
      {{"demo", "--help", "--scale", "3"}, Request::kHelp, 3.0, ""},
      {{"demo", "--scale", "1"}, Request::kRun, 1.0, ""},
      {{"demo", "--scale"},
       Request::kRefuse,
       std::nullopt,
       "--scale needs a scale (1, 1.25, 1.5, 2, 3)"},
      {{"demo", "--scale", "1.3"},
       Request::kRefuse,
       std::nullopt,
       "--scale takes one of 1, 1.25, 1.5, 2, 3, not \"1.3\""},
      {{"demo", "--scale", ""},
       Request::kRefuse,
       std::nullopt,
       "--scale takes one of 1, 1.25, 1.5, 2, 3, not \"\""},
      {{"demo", "--scale", "200%"},
       Request::kRefuse,
       std::nullopt,
       "--scale takes one of 1, 1.25, 1.5, 2, 3, not \"200%\""},
      {{"demo", "--scale", "2", "--frob"}, Request::kRefuse, 2.0, "unknown argument \"--frob\""},
  };
  for (const auto& c : cases) {
    const ProgramArguments arguments = Parse(c.argv);
    SCOPED_TRACE(c.refusal);
    EXPECT_EQ(arguments.Asked(), c.asked);
    EXPECT_EQ(arguments.Refusal(), c.refusal);
    // Stops the test before the optional is read below, where an empty one would be undefined
    // behaviour.
    ASSERT_EQ(arguments.Scale().has_value(), c.scale.has_value());
    if (c.scale) {
      EXPECT_EQ(arguments.Scale()->Factor(), *c.scale);
    }
  }
}

// The environment's scale counts where no --scale was given, and is refused as the option's.
TEST(ProgramArgumentsTest, TheEnvironmentsScaleStandsBehindTheOption) {
  const struct {
    std::vector<const char*> argv;
    // Handed over as a plain argument, so the test need not touch the process's environment. Null
    // stands for a variable that is not set, and an empty one counts the same: both are taken and
    // give no scale.
    const char* variable;
    // False only where the variable is refused. With --scale 2 given, even the value "x" returns
    // true, because the option has settled the scale and the variable is not judged.
    bool taken;
    std::optional<double> scale;
    const char* refusal;
  } cases[] = {
      {{"demo"}, nullptr, true, std::nullopt, ""},
      {{"demo"}, "", true, std::nullopt, ""},
      {{"demo"}, "1.5", true, 1.5, ""},
      {{"demo", "--scale", "2"}, "3", true, 2.0, ""},
      {{"demo", "--scale", "2"}, "x", true, 2.0, ""},
      {{"demo"},
       "0.5",
       false,
       std::nullopt,
       "TWIPKIT_SCALE takes one of 1, 1.25, 1.5, 2, 3, not \"0.5\""},
      {{"demo"},
       "2\n",
       false,
       std::nullopt,
       "TWIPKIT_SCALE takes one of 1, 1.25, 1.5, 2, 3, not \"2?\""},
  };
  for (const auto& c : cases) {
    // Not const as in the other tests: taking the variable can change the scale, the request and
    // the refusal, so the checks that follow it must read them after the call.
    ProgramArguments arguments = Parse(c.argv);
    SCOPED_TRACE(c.refusal);
    EXPECT_EQ(arguments.TakeEnvironmentScale(c.variable), c.taken);
    // A refused variable turns a request that was Request::kRun after parsing into
    // Request::kRefuse, with the refusal worded as the option's but naming TWIPKIT_SCALE.
    EXPECT_EQ(arguments.Asked(), c.taken ? Request::kRun : Request::kRefuse);
    EXPECT_EQ(arguments.Refusal(), c.refusal);
    ASSERT_EQ(arguments.Scale().has_value(), c.scale.has_value());
    if (c.scale) {
      EXPECT_EQ(arguments.Scale()->Factor(), *c.scale);
    }
  }
}

// The name is what follows the last slash, and the command is the whole of argv[0], quoted only
// where it holds a character the shell would not leave alone. An empty argv[0] gives "program" for
// both.
TEST(ProgramArgumentsTest, TheNameIsArgvZerosLastPartAndTheCommandArgvZeroQuoted) {
  // A POSIX shell and the Windows command prompt quote differently.
  const struct {
    const char* started;
    const char* name;
    // A single quote cannot stand inside single quotes, so the quoting is closed, an escaped quote
    // is written and the quoting is opened again: it's/demo becomes 'it'\''s/demo'.
    const char* shellCommand;
    // The prompt has its own set of plain characters: a,b=c@d%e/demo is bare for the POSIX shell
    // but quoted here.
    const char* promptCommand;
  } cases[] = {
      {"build/default/app/twipkit-demo", "twipkit-demo", "build/default/app/twipkit-demo",
       "build/default/app/twipkit-demo"},
      {"twipkit-gallery", "twipkit-gallery", "twipkit-gallery", "twipkit-gallery"},
      {"./bar_demo", "bar_demo", "./bar_demo", "./bar_demo"},
      {"/opt/my apps/demo", "demo", "'/opt/my apps/demo'", "\"/opt/my apps/demo\""},
      {"it's/demo", "demo", "'it'\\''s/demo'", "\"it's/demo\""},
      {"$HOME/demo", "demo", "'$HOME/demo'", "\"$HOME/demo\""},
      {"a,b=c@d%e/demo", "demo", "a,b=c@d%e/demo", "\"a,b=c@d%e/demo\""},
      {"", "program", "program", "program"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.started);
    const ProgramArguments arguments = Parse({c.started, "--version"});
    EXPECT_EQ(arguments.Name(), c.name);
#if defined(_WIN32)
    EXPECT_EQ(arguments.Command(), c.promptCommand);
#else
    EXPECT_EQ(arguments.Command(), c.shellCommand);
#endif
    // The usage line carries the short name and not the quoted command, so a path with blanks does
    // not show in it.
    EXPECT_EQ(
        arguments.Usage(),
        std::string("usage: ") + c.name +
            " [--video-driver DRIVER] [--record FILE [--record-checksums N]] [--scale S] [--help "
            "| --version]");
  }
}

#if defined(_WIN32)
// Windows starts a program by a path of backslashes, forward slashes or both.
TEST(ProgramArgumentsTest, OnWindowsTheNameFollowsTheLastSlashOfEitherKind) {
  // The second path ends in a forward slash after a backslash and the others end in a backslash,
  // so looking for one kind alone would leave part of the path in the name.
  for (const char* started : {"Z:\\work\\bin\\twipkit-demo.exe", "Z:/work\\bin/twipkit-demo.exe",
                              "bin\\twipkit-demo.exe"}) {
    SCOPED_TRACE(started);
    EXPECT_EQ(Parse({started}).Name(), "twipkit-demo.exe");
  }
}

// A program splits its command line at blanks outside double quotes; inside, a backslash
// escapes a quote, and so the backslashes before a quote are doubled.
TEST(ProgramArgumentsTest, OnWindowsTheCommandIsReadBackAsOneArgument) {
  const struct {
    const char* started;
    // In odd\"name the one backslash before the quote is doubled and the quote gets its own, which
    // makes three. The backslash at the end of "my dir\" is doubled as well, or it would escape
    // the closing quote. Those in C:\Program Files\twipkit stand before no quote and stay single.
    const char* command;
  } cases[] = {
      {"Z:\\work\\bin\\twipkit-demo.exe", "Z:\\work\\bin\\twipkit-demo.exe"},
      {"C:\\Program Files\\twipkit\\demo.exe", "\"C:\\Program Files\\twipkit\\demo.exe\""},
      {"C:\\a&b\\demo.exe", "\"C:\\a&b\\demo.exe\""},
      {"say \"hi\"\\demo.exe", "\"say \\\"hi\\\"\\demo.exe\""},
      {"odd\\\"name", "\"odd\\\\\\\"name\""},
      {"my dir\\", "\"my dir\\\\\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.started);
    EXPECT_EQ(Parse({c.started}).Command(), c.command);
  }
}
#endif

// main may be handed nothing at all, or a null where an argument should be.
TEST(ProgramArgumentsTest, NoArgumentsAtAllStillNameTheProgram) {
  // The count passed with this array is 2, yet "--frob" is not refused: reading ends at the first
  // null, whatever the count says.
  const char* nothing[] = {nullptr, "--frob"};
  // Three ways to have no arguments: a count of 0 with a null array, a null in the first place,
  // and an empty vector, whose data() may itself be null.
  for (const ProgramArguments& arguments :
       {ProgramArguments(0, nullptr), ProgramArguments(2, nothing), Parse({})}) {
    EXPECT_EQ(arguments.Asked(), Request::kRun);
    EXPECT_EQ(arguments.Name(), "program");
  }
  // A null in the middle ends the arguments too, so the unknown "--frob" behind it is not reached
  // and the program would run.
  const char* shortened[] = {"demo", nullptr, "--frob"};
  EXPECT_EQ(ProgramArguments(3, shortened).Asked(), Request::kRun);
}

}  // namespace
}  // namespace twipkit
