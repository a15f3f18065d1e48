// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/pixels/PixelBuffer.h"
#include "twipkit/host/widgets/Window.h"

namespace twipkit::testing_support {

// Brings the window's frame up to date as the host presents it, composing only what was
// damaged since, and compares it with the whole window composed afresh: returns the first
// place they differ, or nothing.
std::optional<std::string> DamagedFrameDiffers(HeadlessHost& env, Window& window);

// The window as the host presents it, once expected to equal the whole window composed
// afresh.
const PixelBuffer& CheckedFrame(HeadlessHost& env, Window& window);

}  // namespace twipkit::testing_support
