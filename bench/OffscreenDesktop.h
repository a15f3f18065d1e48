// SPDX-License-Identifier: MIT
#pragma once

#include <SDL2/SDL.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "twipkit/host/runtime/Host.h"
#include "twipkit/host/sdl/SdlPlatform.h"
#include "twipkit/host/values/Numeric.h"

namespace twipkit::bench {

// The real SDL platform on SDL's offscreen video driver: a window is presented exactly as
// on a desktop (the damaged rectangles composed, compared with the window surface, copied
// to it), only no display server receives the result, so a benchmark needs none.
class OffscreenDesktop {
 public:
  OffscreenDesktop() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      throw std::runtime_error(std::string("SDL's offscreen video: ") + SDL_GetError());
    }
    platform_.emplace();
    host_.emplace(*platform_);
  }
  ~OffscreenDesktop() {
    host_.reset();
    platform_.reset();
    SDL_Quit();
  }
  OffscreenDesktop(const OffscreenDesktop&) = delete;
  OffscreenDesktop& operator=(const OffscreenDesktop&) = delete;

  twipkit::Host& Host() { return *host_; }

  template <typename W>
  W& Open() {
    W& window = host_->Create<W>();
    host_->Open(window);
    return window;
  }

  // Pointer input at window pixels, delivered as the platform delivers SDL's events; the
  // host then handles what is pending, due timers included, and presents what changed.
  void Press(Window& window, int32_t x, int32_t y) {
    host_->Pointer().Press(window, Twips(x), Twips(y), button::kLeft, 0);
    host_->DoEvents();
  }
  void Move(Window& window, int32_t x, int32_t y, int16_t buttons) {
    host_->Pointer().Move(window, Twips(x), Twips(y), buttons, 0);
    host_->DoEvents();
  }
  void Click(Window& window, int32_t x, int32_t y) {
    Press(window, x, y);
    host_->Pointer().Release(window, Twips(x), Twips(y), button::kLeft, 0);
    host_->DoEvents();
  }

 private:
  static float Twips(int32_t pixels) { return static_cast<float>(pixels) * kTwipsPerPixel; }

  std::optional<SdlPlatform> platform_;
  std::optional<twipkit::Host> host_;
};

}  // namespace twipkit::bench
