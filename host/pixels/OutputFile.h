// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "twipkit/Export.h"

namespace twipkit::output_file {

// Whether path names something that exists and is no regular file: a device such as
// /dev/full, a FIFO, a terminal. Such an output cannot be replaced, so it is written in
// place.
TWIPKIT_API bool WrittenInPlace(const std::string& path);

// Makes bytes the whole content of path. A regular file, or a name where nothing is yet, is
// written under a temporary name beside it, flushed to the disk, closed and only then
// renamed over path: a reader finds the old file or the whole new one, and a failure leaves
// neither a cut file nor the temporary one. What is written in place has its every write
// checked as well. Returns why the writing failed, in words for the user, or nothing.
TWIPKIT_API std::optional<std::string> Write(const std::string& path,
                                             std::span<const uint8_t> bytes);

}  // namespace twipkit::output_file
