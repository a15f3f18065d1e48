// SPDX-License-Identifier: MIT
#include "twipkit/host/pixels/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#if defined(_WIN32)
#include <io.h>
#include <windows.h>
#endif

namespace twipkit::output_file {
namespace {

using Failure = std::optional<std::string>;

#if defined(_WIN32)
// Windows opens files as text unless told, and has no terminals to adopt nor descriptors
// inherited by programs started later.
constexpr int kOpenFlags = O_BINARY;
int Flush(int descriptor) { return ::_commit(descriptor); }
// Windows renames over an existing file only when asked.
bool RenameOver(const std::string& from, const std::string& to) {
  return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}
#else
constexpr int kOpenFlags = O_NOCTTY | O_CLOEXEC;
int Flush(int descriptor) { return ::fsync(descriptor); }
bool RenameOver(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}
#endif

Failure ErrnoFailure() { return std::string(std::strerror(errno)); }

Failure WriteAll(int descriptor, std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return ErrnoFailure();
    if (written == 0) return "the output takes no more bytes";
    bytes = bytes.subspan(static_cast<size_t>(written));
  }
  return std::nullopt;
}

// A descriptor is closed once, whatever close answers: retrying could close another
// thread's new descriptor.
Failure Close(int descriptor) {
  if (::close(descriptor) != 0 && errno != EINTR) return ErrnoFailure();
  return std::nullopt;
}

Failure WriteInPlace(const std::string& path, std::span<const uint8_t> bytes) {
  const int descriptor = ::open(path.c_str(), O_WRONLY | kOpenFlags);
  if (descriptor < 0) return ErrnoFailure();
  const Failure failure = WriteAll(descriptor, bytes);
  const Failure closing = Close(descriptor);
  return failure ? failure : closing;
}

// Created exclusively beside the target, so the finished file can replace the target in
// one rename and no other writer shares it. Sets temporary to its name.
int CreateTemporaryFile(const std::string& target, std::string& temporary) {
  static std::atomic<uint32_t> serial{0};
  constexpr int kAttempts = 100;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    temporary = target + ".tmp" + std::to_string(serial++);
    const int descriptor =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | kOpenFlags, 0666);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  errno = EEXIST;
  return -1;
}

Failure WriteAndRename(int descriptor, const std::string& temporary, const std::string& path,
                       std::span<const uint8_t> bytes) {
  Failure failure = WriteAll(descriptor, bytes);
  // Flushed before the rename: otherwise a crash soon after could leave the new name on a
  // file whose bytes never reached the disk.
  if (!failure && Flush(descriptor) != 0) failure = ErrnoFailure();
  const Failure closing = Close(descriptor);
  if (!failure) failure = closing;
  if (!failure && !RenameOver(temporary, path)) failure = ErrnoFailure();
  return failure;
}

Failure Replace(const std::string& path, std::span<const uint8_t> bytes) {
  std::string temporary;
  const int descriptor = CreateTemporaryFile(path, temporary);
  if (descriptor < 0) {
    return errno == EEXIST ? "no free temporary name beside it" : std::strerror(errno);
  }
  Failure failure = WriteAndRename(descriptor, temporary, path, bytes);
  if (failure) ::unlink(temporary.c_str());
  return failure;
}

}  // namespace

bool WrittenInPlace(const std::string& path) {
  struct stat status {};
  return !path.empty() && ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

std::optional<std::string> Write(const std::string& path, std::span<const uint8_t> bytes) {
  if (path.empty()) return "no file name";
  return WrittenInPlace(path) ? WriteInPlace(path, bytes) : Replace(path, bytes);
}

}  // namespace twipkit::output_file
