// SPDX-License-Identifier: MIT
#include "twipkit/host/record/RecordingWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "twipkit/host/record/Recording.h"

namespace twipkit {
namespace {

// A few pages: large enough that a busy session writes rarely.
constexpr size_t kFlushAt = 64 * 1024;
// What a program that dies may lose at most of what it did before it last waited. A write
// to a file costs several microseconds; a busy window waits a few hundred times a second.
constexpr std::chrono::milliseconds kFlushGap{20};

}  // namespace

RecordingWriter::RecordingWriter(const std::string& path)
    : path_(path), fd_(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)) {
  if (fd_ < 0) throw RecordingError("cannot write " + path + ": " + std::strerror(errno));
  pending_.reserve(kFlushAt + 256);
}

RecordingWriter::~RecordingWriter() { Close(); }

void RecordingWriter::Start(const RecordingHeader& header) {
  if (started_) return;
  std::string head;
  header.AppendTo(head);
  pending_.insert(0, head);
  started_ = true;
}

void RecordingWriter::Write(const RecordedCall& call) {
  if (fd_ < 0) return;
  call.AppendTo(pending_, previousMicros_);
  pending_ += '\n';
  if (call.kind == RecordedCall::Kind::kClock) previousMicros_ = call.micros;
  ++count_;
  if (pending_.size() >= kFlushAt) Flush();
}

void RecordingWriter::FlushSoon() {
  if (std::chrono::steady_clock::now() - lastFlush_ >= kFlushGap) Flush();
}

void RecordingWriter::Flush() {
  if (!started_ || fd_ < 0 || pending_.empty()) return;
  lastFlush_ = std::chrono::steady_clock::now();
  const char* data = pending_.data();
  size_t left = pending_.size();
  while (left > 0) {
    const ssize_t written = ::write(fd_, data, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      error_ = "cannot write " + path_ + ": " + std::strerror(errno);
      ::close(fd_);
      fd_ = -1;
      break;
    }
    data += written;
    left -= static_cast<size_t>(written);
  }
  pending_.clear();
}

std::string RecordingWriter::Close() {
  if (fd_ < 0) return error_;
  if (!started_) Start(RecordingHeader{});
  pending_ += std::string(Recording::kEndWord) + " " + std::to_string(count_) + "\n";
  Flush();
  if (fd_ >= 0 && ::close(fd_) != 0) error_ = "cannot write " + path_ + ": " + std::strerror(errno);
  fd_ = -1;
  return error_;
}

}  // namespace twipkit
