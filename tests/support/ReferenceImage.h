// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "twipkit/host/pixels/PixelBuffer.h"

namespace twipkit::testing_support {

// Compares a rendering with the reference PNG <referenceDir>/<name>.png, allowing a few
// levels of antialiasing; on a mismatch writes <name>.actual.png and <name>.diff.png
// (differing pixels in red over a faded copy) in the working directory for a look. With
// TWIPKIT_UPDATE_REFERENCES set it rewrites the reference first.
void ExpectMatchesReference(const PixelBuffer& rendered, const std::string& name,
                            const std::string& referenceDir = TWIPKIT_TEST_DATA_DIR);

}  // namespace twipkit::testing_support
