// SPDX-License-Identifier: MIT
#include "twipkit/host/record/RecordingWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifndef _WIN32
#include <sys/mman.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "twipkit/host/record/Recording.h"

namespace twipkit {
namespace {

// Large enough that a busy session copies rarely into the file.
constexpr size_t kFlushAt = size_t{64} * 1024;
// The file grows a piece at a time, each reserved on the disk before it is mapped, so that
// a full disk is an error here and never a fault on a later copy.
constexpr size_t kGrowth = size_t{1} << 20;

#ifdef _WIN32
// Windows cannot lengthen a shared mapping in place: the file is written to instead.
constexpr int kOpenFlags = O_RDWR | O_CREAT | O_TRUNC | O_BINARY;
constexpr bool kCanMap = false;
#else
constexpr int kOpenFlags = O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC;
constexpr bool kCanMap = true;
#endif

}  // namespace

RecordingWriter::RecordingWriter(const std::string& path)
    : path_(path), fd_(::open(path.c_str(), kOpenFlags, 0644)) {
  if (fd_ < 0) throw RecordingError("cannot write " + path + ": " + std::strerror(errno));
  struct stat status {};
  // Mapping is tried for regular files alone; if fstat fails, the file is written to with plain
  // writes instead.
  mappable_ = kCanMap && ::fstat(fd_, &status) == 0 && S_ISREG(status.st_mode);
  // Write flushes after a whole line has been added, so the text can pass kFlushAt by one line;
  // the extra room lets a usual line fit without reallocating.
  pending_.reserve(kFlushAt + 256);
}

RecordingWriter::~RecordingWriter() { Close(); }

void RecordingWriter::Start(const RecordingHeader& header) {
  if (started_) return;
  std::string head;
  header.AppendTo(head);
  // Flush does nothing until started_ is set, so calls written earlier are all still in pending_
  // and the header can go in front of them.
  pending_.insert(0, head);
  started_ = true;
}

void RecordingWriter::Write(const RecordedCall& call) {
  if (fd_ < 0) return;
  call.AppendTo(pending_, previousMicros_);
  pending_ += '\n';
  // Updated after the line is made, so a clock line is formed with the reading before it, which is
  // 0 for the first.
  if (call.kind == RecordedCall::Kind::kClock) previousMicros_ = call.micros;
  ++count_;
  if (pending_.size() >= kFlushAt) Flush();
}

void RecordingWriter::Fail(const std::string& doing) {
  // The first failure is kept, since later ones may merely follow from it. It reads errno, so it
  // must be called before anything else can change that.
  if (error_.empty()) error_ = "cannot " + doing + " " + path_ + ": " + std::strerror(errno);
}

bool RecordingWriter::Reserve(size_t size) {
  if (used_ + size <= mapped_) return true;
#ifdef _WIN32
  return false;
#else
  // Rounded up to whole pieces of kGrowth: with 1,000,000 bytes used and 65,536 to add, the
  // 1,065,536 needed become 2,097,152.
  const size_t wanted = (used_ + size + kGrowth - 1) / kGrowth * kGrowth;
  const int reserved = ::posix_fallocate(fd_, 0, static_cast<off_t>(wanted));
  // posix_fallocate returns its error and does not set errno, so the code is copied there for Fail
  // to read.
  if (reserved != 0) {
    errno = reserved;
    Fail("write");
    return false;
  }
  // Growing may move the mapping, so no pointer into the old one may be kept; used_ is an offset
  // and stays valid.
  void* map = map_ == nullptr ? ::mmap(nullptr, wanted, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0)
                              : ::mremap(map_, mapped_, wanted, MREMAP_MAYMOVE);
  if (map == MAP_FAILED) {
    Fail("map");
    return false;
  }
  map_ = static_cast<char*>(map);
  mapped_ = wanted;
  return true;
#endif
}

void RecordingWriter::WriteOut(const char* data, size_t size) {
  // A write may take just part of the data, or be interrupted by a signal before taking any; the
  // loop carries on with what is left.
  while (size > 0) {
    const ssize_t written = ::write(fd_, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      Fail("write");
      return;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
}

void RecordingWriter::Flush() {
  if (!started_ || fd_ < 0 || pending_.empty() || !error_.empty()) return;
  if (!mappable_) {
    WriteOut(pending_.data(), pending_.size());
  } else if (Reserve(pending_.size())) {
    std::memcpy(map_ + used_, pending_.data(), pending_.size());
    used_ += pending_.size();
  }
  pending_.clear();
}

std::string RecordingWriter::Close() {
  if (fd_ < 0) return error_;
  // When no window ever opened, a default header still goes in, because without one Flush would
  // write nothing.
  if (!started_) Start(RecordingHeader{});
  pending_ += std::string(Recording::kEndWord) + " " + std::to_string(count_) + "\n";
  Flush();
#ifndef _WIN32
  // Unmapped before the file is cut, as pages of a mapping that lie beyond the file's end must not
  // be touched. The cut at used_ removes the reserved room.
  if (map_ != nullptr) {
    ::munmap(map_, mapped_);
    map_ = nullptr;
  }
  if (mappable_ && ::ftruncate(fd_, static_cast<off_t>(used_)) != 0) Fail("write");
#endif
  if (::close(fd_) != 0) Fail("write");
  fd_ = -1;
  return error_;
}

}  // namespace twipkit
