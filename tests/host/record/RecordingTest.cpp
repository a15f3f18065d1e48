// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "twipkit/host/record/Recording.h"
#include "twipkit/host/record/RecordingWriter.h"

namespace twipkit {
namespace {

namespace fs = std::filesystem;

// A session of the demonstration window recorded on a real display: the combo opened, its
// fourth row picked, Tab and a typed x.
const std::string kSample =
    std::string(TWIPKIT_TEST_DATA_DIR) + "/recordings/form1-combo-pick.twiprec";

std::string Bytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The message of the error a parse throws; empty when it reads the bytes.
std::string ParseError(std::string_view bytes, bool acceptCut = false) {
  try {
    Recording::Parse(bytes, acceptCut);
  } catch (const RecordingError& error) {
    return error.what();
  }
  return {};
}

void ExpectOneLineNamingALine(const std::string& message) {
  EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  EXPECT_EQ(message.rfind("line ", 0), 0u) << message;
}

TEST(RecordingTest, ReadsTheHeaderAndEveryCallOfARealSession) {
  const Recording recording = Recording::Load(kSample);
  const RecordingHeader& header = recording.Header();
  EXPECT_EQ(header.format, 1);
  EXPECT_EQ(header.clockResolutionMicros, 15'625);
  EXPECT_EQ(header.checksumEvery, 2);
  EXPECT_EQ(header.windowName, "Form1");
  EXPECT_EQ(header.width, 570);
  EXPECT_EQ(header.height, 324);
  EXPECT_FALSE(recording.Cut());
  int64_t inputs = 0;
  int64_t checksums = 0;
  int64_t previous = 0;
  for (const RecordedCall& call : recording.Calls()) {
    inputs += call.IsInput() ? 1 : 0;
    checksums += call.checksum ? 1 : 0;
    // The steady clock the program read never goes back.
    EXPECT_GE(call.micros, previous);
    previous = call.micros;
  }
  EXPECT_EQ(inputs, 9);
  EXPECT_EQ(checksums, 32);
}

// What the writer writes is what the reader reads, byte for byte.
TEST(RecordingTest, WritingTheCallsReadBackGivesTheSameFile) {
  const Recording recording = Recording::Load(kSample);
  const fs::path path = fs::path(::testing::TempDir()) / "rewritten.twiprec";
  {
    RecordingWriter writer(path.string());
    writer.Start(recording.Header());
    for (const RecordedCall& call : recording.Calls()) writer.Write(call);
    EXPECT_EQ(writer.Close(), "");
  }
  EXPECT_EQ(Bytes(path.string()), Bytes(kSample));
  fs::remove(path);
}

TEST(RecordingTest, TextAndFractionsSurviveTheirLines) {
  RecordedCall typed;
  typed.kind = RecordedCall::Kind::kText;
  typed.text = "a\\b\nc\rd e";
  RecordedCall wheel;
  wheel.kind = RecordedCall::Kind::kWheel;
  wheel.x = -22.5f;
  wheel.y = 1e-7f;
  wheel.notches = 1.0f / 3.0f;
  // Whole twips are written as integers: the sign of a zero and the large ones stay.
  RecordedCall move;
  move.kind = RecordedCall::Kind::kMove;
  move.x = -0.0f;
  move.y = -4500.0f;
  RecordedCall far = move;
  far.x = 3e7f;
  far.y = 16'777'215.0f;
  for (const RecordedCall& call : {typed, wheel, move, far}) {
    std::string line;
    call.AppendTo(line, 0);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    const RecordedCall read = RecordedCall::Parse(line, 0);
    EXPECT_EQ(read.text, call.text);
    EXPECT_EQ(read.x, call.x);
    EXPECT_EQ(std::signbit(read.x), std::signbit(call.x));
    EXPECT_EQ(read.y, call.y);
    EXPECT_EQ(read.notches, call.notches);
  }
}

// Every prefix of a whole recording is refused, in one line that names where it stops;
// read as a cut recording, each prefix past the header keeps its whole lines.
TEST(RecordingTest, EveryCutOfTheSampleIsRefusedInOneLine) {
  const std::string bytes = Bytes(kSample);
  const size_t calls = Recording::Parse(bytes).Calls().size();
  const size_t headerEnd = bytes.find("\nt ") + 1;
  for (size_t size = 0; size < bytes.size(); ++size) {
    SCOPED_TRACE("cut at byte " + std::to_string(size));
    const std::string_view cut(bytes.data(), size);
    const std::string message = ParseError(cut);
    ASSERT_FALSE(message.empty());
    ExpectOneLineNamingALine(message);
    if (size < headerEnd) continue;
    ASSERT_EQ(ParseError(cut, true), "");
    EXPECT_LE(Recording::Parse(cut, true).Calls().size(), calls);
  }
}

TEST(RecordingTest, RandomBytesAreRefusedInOneLine) {
  std::mt19937_64 random(23);
  const std::string sample = Bytes(kSample);
  for (int round = 0; round < 2000; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::string bytes;
    if (round % 2 == 0) {
      bytes.resize(random() % 400);
      for (char& byte : bytes) byte = static_cast<char>(random());
    } else {
      // The sample with a few bytes changed: read whole or refused, never anything else.
      bytes = sample;
      for (int change = 0; change < 3; ++change) {
        bytes[random() % bytes.size()] = static_cast<char>(random());
      }
    }
    const std::string message = ParseError(bytes);
    if (round % 2 == 0) {
      EXPECT_FALSE(message.empty());
    }
    if (!message.empty()) ExpectOneLineNamingALine(message);
  }
}

// Each line put in place of the sample's first call.
TEST(RecordingTest, ACorruptLineIsNamedWithWhatIsWrongWithIt) {
  struct Case {
    const char* line;
    const char* says;
    bool atThatLine = true;  // or found on a later one
  };
  const Case cases[] = {
      {"q 1", "'q' begins no kind of line"},
      {"\x01 1", "the byte 0x01 begins no kind of line"},
      {"", "an empty line"},
      {"t", "needs 1 fields"},
      {"t 1 2", "more fields than 1"},
      {"t 1.5", "'1.5' is not a whole number"},
      // The next reading steps beyond the clock's range.
      {"t 9223372036854775807", "the clock steps beyond its range", false},
      {"c 10 x", "'x' is not a whole number"},
      {"c 10 99999999999", "is outside"},
      {"o 5000 1 1", "outside 0 to 1023"},
      {"f 0 1234", "a checksum of 16 hexadecimal digits"},
      {"b a\\qb", "known escapes"},
      {"m 0 nan 1 0 0", "a finite number"},
      {"m 0 1 inf 0 0", "a finite number"},
      {"m 0 1 1 0", "needs 5 fields"},
      {"m 0 1 1 70000 0", "outside -32768 to 32767"},
      {"k 0 99 0", "outside 0 to"},
      {"p 0 10 10 1 0", "input outside a pump of events"},
      {"E", "a pump ends that never began"},
      {"W", "ends inside a pump", false},
  };
  const std::string bytes = Bytes(kSample);
  const size_t first = bytes.find("\nt ") + 1;
  const size_t firstEnd = bytes.find('\n', first);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string changed = bytes.substr(0, first) + c.line + bytes.substr(firstEnd);
    const std::string message = ParseError(changed);
    ExpectOneLineNamingALine(message);
    EXPECT_NE(message.find(c.says), std::string::npos) << message;
    if (c.atThatLine) {
      EXPECT_EQ(message.rfind("line 6 (byte " + std::to_string(first) + ")", 0), 0u) << message;
    }
  }
}

TEST(RecordingTest, TheHeaderAndTheEndAreChecked) {
  struct Case {
    std::string from;
    std::string to;
    const char* says;
  };
  const Case cases[] = {
      {"twipkit-recording 1", "twipkit-recording 2",
       "format 2 is newer than this twipkit reads (1)"},
      {"twipkit-recording 1", "twipkit-recording one", "is not a whole number"},
      {"twipkit-recording 1", "recording 1", "expected the line 'twipkit-recording ...'"},
      {"clock 15625", "clock 0", "is outside 1 to"},
      {"checksums 2", "checksums -1", "is outside 0 to"},
      {"window 570 324", "window 570", "the window line needs 5 fields"},
      {"\nend ", "\nend 1", "the end counts"},
      {"\nend ", "\nend x", "is not a whole number"},
  };
  const std::string bytes = Bytes(kSample);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    std::string changed = bytes;
    changed.replace(changed.find(c.from), c.from.size(), c.to);
    const std::string message = ParseError(changed);
    ExpectOneLineNamingALine(message);
    EXPECT_NE(message.find(c.says), std::string::npos) << message;
  }
  const std::string message = ParseError(bytes + "t 1\n");
  EXPECT_NE(message.find("more follows the 'end' line"), std::string::npos) << message;
}

#ifndef _WIN32
// A program that dies without closing its recording leaves every call it flushed, and the
// zero bytes of the room reserved after them: refused as cut short, read with acceptCut.
// Linux only: the writer maps its file there, and the dying program is a forked child.
TEST(RecordingTest, WhatWasFlushedSurvivesAProgramThatDies) {
  const Recording sample = Recording::Load(kSample);
  const fs::path path = fs::path(::testing::TempDir()) / "died.twiprec";
  const size_t flushed = sample.Calls().size() / 2;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto* writer = new RecordingWriter(path.string());
    writer->Start(sample.Header());
    for (size_t index = 0; index < sample.Calls().size(); ++index) {
      writer->Write(sample.Calls()[index]);
      if (index + 1 == flushed) writer->Flush();
    }
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  const std::string bytes = Bytes(path.string());
  const std::string message = ParseError(bytes);
  EXPECT_NE(message.find("cut short"), std::string::npos) << message;
  const Recording read = Recording::Parse(bytes, true);
  EXPECT_TRUE(read.Cut());
  ASSERT_EQ(read.Calls().size(), flushed);
  EXPECT_EQ(read.Calls().back().micros, sample.Calls()[flushed - 1].micros);
  fs::remove(path);
}
#endif

TEST(RecordingTest, AFileThatCannotBeReadIsNamed) {
  try {
    Recording::Load("/nonexistent/session.twiprec");
    FAIL() << "read a file that is not there";
  } catch (const RecordingError& error) {
    EXPECT_EQ(std::string(error.what()),
              "cannot read /nonexistent/session.twiprec: No such file or directory");
  }
  EXPECT_THROW(RecordingWriter("/nonexistent/session.twiprec"), RecordingError);
}

}  // namespace
}  // namespace twipkit
