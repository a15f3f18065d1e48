// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

#include "twipkit/Export.h"

namespace twipkit {

// A recording that cannot be read: one line that names the line or byte at fault.
class TWIPKIT_API RecordingError : public std::runtime_error {
 public:
  explicit RecordingError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace twipkit
