#pragma once

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "host/PixelBuffer.h"
#include "host/ScreenTypes.h"

namespace twipkit {

class Window;

// The SDL window that shows one host window: created hidden and centred, with the
// window's caption and client size, and shown with its first frame so it never appears
// blank. Frames go through the window surface, which holds the last frame presented, so
// comparing with it finds the rectangles to send without keeping a copy of our own.
class SdlWindowView {
 public:
  explicit SdlWindowView(Window& window);
  ~SdlWindowView();
  SdlWindowView(const SdlWindowView&) = delete;
  SdlWindowView& operator=(const SdlWindowView&) = delete;

  Window& Owner() const { return window_; }
  SDL_Window* Get() const { return sdlWindow_; }
  Uint32 Id() const { return id_; }

  ScreenPoint ClientOrigin() const;
  ScreenRect ScreenBounds() const;

  // Sends what changed since the last present, at least kMinPresentGap after it.
  void Present();
  // Sends the whole frame again after the system lost what the window showed or resized
  // its surface.
  void Expose();

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kMinPresentGap{4};

  void WaitForPresentGap() const;
  static void CopyToSurface(const PixelBuffer& frame, SDL_Surface& surface,
                            const std::vector<SDL_Rect>& rects);

  Window& window_;
  SDL_Window* sdlWindow_ = nullptr;
  Uint32 id_ = 0;
  bool everPresented_ = false;
  Clock::time_point lastPresent_{};
};

}  // namespace twipkit
