// SPDX-License-Identifier: MIT
#pragma once

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "twipkit/Export.h"
#include "twipkit/host/pixels/PixelBuffer.h"
#include "twipkit/host/runtime/ToolkitKeyIssuer.h"
#include "twipkit/host/sdl/ShowDeadline.h"
#include "twipkit/host/values/DeviceScale.h"
#include "twipkit/host/values/ScreenTypes.h"

namespace twipkit {

class Window;

// The SDL window that shows one host window: created hidden, centred on the usable part of
// the first display with its top-left corner on it, with the window's caption and client
// size, and shown with its first frame so it never appears blank. Each rectangle the
// window damaged is composed a band of rows at a time straight onto the window surface,
// which holds the last picture presented: comparing each band with it finds the
// rectangles to send, and no full frame of our own is kept. A surface made larger than
// the window from outside shows the window's background colour beyond it.
//
// At a scale other than 1 the SDL window is made at device size, and each band is composed
// in device pixels (Window::ComposeBand at the scale): the window's screen coordinates, its
// own and the pointer's, are device pixels, which the view maps to and from the logical
// ones the controls see (DeviceScale, from the client origin).
//
// A window that cannot be shown ends the program (unshown_window::End) with the reason:
// SDL cannot make it or cannot draw in it, or it is not shown within kShowLimit.
class TWIPKIT_API SdlWindowView : private ToolkitKey::Issuer {
 public:
  // fixedOrigin is where the window's client area is on the screen (device pixels) when the
  // display server does not say (Wayland); without it the server is asked.
  SdlWindowView(Window& window, std::optional<ScreenPoint> fixedOrigin, DeviceScale scale = {});
  ~SdlWindowView();
  SdlWindowView(const SdlWindowView&) = delete;
  SdlWindowView& operator=(const SdlWindowView&) = delete;

  Window& Owner() const { return window_; }
  SDL_Window* Get() const { return sdlWindow_; }
  Uint32 Id() const { return id_; }

  // Where the client area's top-left pixel is on the screen, in device pixels; asked of the
  // display server once, and again after Moved.
  ScreenPoint DeviceOrigin() const;
  ScreenRect DeviceBounds() const;
  // The same in logical screen pixels: the logical pixel the origin's device pixel shows,
  // and the logical pixels the window's device pixels show.
  ScreenPoint ClientOrigin() const;
  ScreenRect ScreenBounds() const;
  const DeviceScale& Scale() const { return scale_; }
  // A device point on the screen as a logical one, and a logical rectangle as the device
  // pixels that show it, mapped from the client origin.
  ScreenPoint ToLogical(ScreenPoint device) const;
  ScreenRect ToDevice(const ScreenRect& logical) const;
  // The window may have moved: its origin is asked for afresh.
  void Moved() { origin_.reset(); }

  // Sends what changed since the last present, at least kMinPresentGap after it.
  void Present();
  // Sends the whole frame again after the system lost what the window showed or resized
  // its surface.
  void Expose();
  // Shows the window at another scale: its SDL window takes the new device size, and the
  // whole window is presented afresh with the next frame.
  void Rescale(DeviceScale scale);

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kMinPresentGap{4};
  static constexpr std::chrono::seconds kShowLimit{5};

  static SDL_Window* Create(const Window& window, const DeviceScale& scale);
  // The SDL window's size for window at scale, as SDL can make it.
  static ScreenPoint DeviceSize(const Window& window, const DeviceScale& scale);
  // Paints the surface beyond the window's width x height device pixels with its background
  // colour, unless it shows that already, and adds what it painted to rects.
  void PaintMargin(SDL_Surface& surface, int32_t width, int32_t height,
                   std::vector<SDL_Rect>& rects);
  // Composes area (logical window pixels, inside the surface) onto the surface band by band
  // and adds what it copied there to rects_ (device pixels): what differs from what the
  // surface showed, or all of it.
  // Only the device pixels inside shown are sent: the window's own, on the surface.
  void SendArea(PixelRect area, bool compare, SDL_Surface& surface, PixelRect shown);
  void WaitForPresentGap() const;
  // Copies the rectangles (in window rows) of a band that starts at row top.
  static void CopyToSurface(const PixelBuffer& band, int32_t top, SDL_Surface& surface,
                            std::vector<SDL_Rect>::const_iterator first,
                            std::vector<SDL_Rect>::const_iterator last);

  Window& window_;
  DeviceScale scale_;
  SDL_Window* sdlWindow_;
  Uint32 id_;
  bool shown_ = false;
  // Whether the surface holds our last picture, so only changes need sending.
  bool surfaceHoldsPicture_ = false;
  // The background pixel the surface shows beyond the window; none while it may show
  // anything else.
  std::optional<uint32_t> marginPixel_;
  const std::optional<ScreenPoint> fixedOrigin_;
  mutable std::optional<ScreenPoint> origin_;
  Clock::time_point lastPresent_{};
  PixelBuffer band_;
  std::vector<SDL_Rect> rects_;
  ShowDeadline showDeadline_;
};

}  // namespace twipkit
