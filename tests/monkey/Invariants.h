// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

namespace twipkit {

class HeadlessHost;
class Window;

// What must hold after every event, whatever came before: each control of the window
// within its guarantees, the cursor confined only to a rectangle on the screen from which
// a drag can be ended, and the frame composed from what was damaged equal to the whole
// window composed afresh. Returns what is broken, or nothing.
std::optional<std::string> BrokenInvariant(HeadlessHost& env, Window& window);

// Releases every button and moves, without buttons, over each pixel of the confinement
// that lies on a scroll bar's track until the cursor is free. Returns what is broken when
// no such move frees it.
std::optional<std::string> FreeTheCursor(HeadlessHost& env, Window& window);

}  // namespace twipkit
