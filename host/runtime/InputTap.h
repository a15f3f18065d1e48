// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

#include "twipkit/Export.h"
#include "twipkit/host/values/Keys.h"

namespace twipkit {

class Window;

// Hears each input the dispatchers are handed, as it was given and before any handler
// runs: what a recording of a session keeps.
class TWIPKIT_API InputTap {
 public:
  virtual void Pressed(const Window& window, float x, float y, int16_t button, int16_t shift) = 0;
  virtual void Moved(const Window& window, float x, float y, int16_t buttons, int16_t shift) = 0;
  virtual void Released(const Window& window, float x, float y, int16_t button, int16_t shift) = 0;
  virtual void ReleasedUnheard(int16_t buttons, int16_t shift) = 0;
  virtual void Wheeled(const Window& window, float x, float y, float notches) = 0;
  virtual void KeyPressed(const Window& window, Key key, int16_t shift) = 0;
  virtual void Typed(std::string_view text) = 0;

 protected:
  InputTap() = default;
  ~InputTap() = default;
  InputTap(const InputTap&) = default;
  InputTap& operator=(const InputTap&) = default;
};

}  // namespace twipkit
