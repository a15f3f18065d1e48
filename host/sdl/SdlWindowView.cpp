// SPDX-License-Identifier: MIT
#include "twipkit/host/sdl/SdlWindowView.h"

#include <algorithm>
#include <thread>

#include "twipkit/host/sdl/SurfaceDiff.h"
#include "twipkit/host/sdl/UnshownWindow.h"
#include "twipkit/host/sdl/WindowPlacement.h"
#include "twipkit/host/sdl/X11ErrorFilter.h"
#include "twipkit/host/sdl/X11Title.h"
#include "twipkit/host/sdl/X11Window.h"
#include "twipkit/host/widgets/Window.h"

namespace twipkit {
namespace {

// Rows composed at a time: the window's picture lives on its surface, so no full frame of
// our own is ever kept.
constexpr int32_t kBandRows = 32;

// SDL makes no window wider or taller.
constexpr int kLargestWindow = 16384;

// The usable part of the first display, where SDL centres windows; empty without one.
ScreenRect UsableBounds() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {};
  return {usable.x, usable.y, usable.x + usable.w, usable.y + usable.h};
}

}  // namespace

SdlWindowView::SdlWindowView(Window& window, std::optional<ScreenPoint> fixedOrigin,
                             DeviceScale scale)
    : window_(window),
      scale_(scale),
      sdlWindow_(Create(window, scale)),
      id_(SDL_GetWindowID(sdlWindow_)),
      fixedOrigin_(fixedOrigin),
      showDeadline_(kShowLimit, unshown_window::NotShown(sdlWindow_, kShowLimit)) {
  x11_title::Set(sdlWindow_, window.Caption());
  x11_error_filter::Watch(sdlWindow_);
}

SdlWindowView::~SdlWindowView() {
  x11_error_filter::PrepareDestroy(sdlWindow_);
  SDL_DestroyWindow(sdlWindow_);
}

ScreenPoint SdlWindowView::DeviceSize(const Window& window, const DeviceScale& scale) {
  return {std::clamp(scale.DeviceSize(window.PixelWidth()), 1, kLargestWindow),
          std::clamp(scale.DeviceSize(window.PixelHeight()), 1, kLargestWindow)};
}

SDL_Window* SdlWindowView::Create(const Window& window, const DeviceScale& scale) {
  const ScreenPoint size = DeviceSize(window, scale);
  const ScreenPoint at = window_placement::Centred(size.x, size.y, UsableBounds());
  SDL_Window* created =
      SDL_CreateWindow(window.Caption().c_str(), at.x, at.y, size.x, size.y, SDL_WINDOW_HIDDEN);
  if (created == nullptr) {
    unshown_window::End(std::string("SDL cannot make its window: ") + SDL_GetError());
  }
  return created;
}

ScreenPoint SdlWindowView::DeviceOrigin() const {
  if (fixedOrigin_) return *fixedOrigin_;
  if (!origin_) origin_ = x11_window::ClientOrigin(sdlWindow_);
  if (origin_) return *origin_;
  ScreenPoint origin;
  SDL_GetWindowPosition(sdlWindow_, &origin.x, &origin.y);
  return origin;
}

ScreenRect SdlWindowView::DeviceBounds() const {
  const ScreenPoint origin = DeviceOrigin();
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(sdlWindow_, &width, &height);
  return {origin.x, origin.y, origin.x + width, origin.y + height};
}

ScreenPoint SdlWindowView::ClientOrigin() const { return ToLogical(DeviceOrigin()); }

ScreenRect SdlWindowView::ScreenBounds() const {
  return scale_.Covering(DeviceBounds(), DeviceOrigin());
}

ScreenPoint SdlWindowView::ToLogical(ScreenPoint device) const {
  return scale_.ToLogical(device, DeviceOrigin());
}

ScreenRect SdlWindowView::ToDevice(const ScreenRect& logical) const {
  return scale_.ToDevice(logical, DeviceOrigin());
}

void SdlWindowView::Present() {
  SDL_Surface* surface = SDL_GetWindowSurface(sdlWindow_);
  if (surface == nullptr) {
    // A window never shown would never appear: SDL cannot draw on this display at all.
    if (!shown_) unshown_window::End(unshown_window::CannotDraw(sdlWindow_));
    return;
  }
  // The logical pixels that show on the surface.
  const ScreenRect onSurface = scale_.Covering({0, 0, surface->w, surface->h});
  const int32_t width = std::min(window_.PixelWidth(), onSurface.Right);
  const int32_t height = std::min(window_.PixelHeight(), onSurface.Bottom);
  const PixelRect whole = {0, 0, width, height};
  // Until the first present, and after the surface lost its picture, the whole window is
  // composed and sent; after that only what was damaged, and of that, on a surface whose
  // pixels we can read, only what differs from what it shows.
  const bool compare = surfaceHoldsPicture_ && SurfaceDiff::Comparable(*surface);
  // The device pixels of the window itself, as far as the surface has them.
  const PixelRect shown = {0, 0, std::min(scale_.DeviceSize(window_.PixelWidth()), surface->w),
                           std::min(scale_.DeviceSize(window_.PixelHeight()), surface->h)};
  rects_.clear();
  band_.Resize(scale_.ToDevice(width), scale_.ToDevice(kBandRows), 0);
  if (surfaceHoldsPicture_) {
    for (const PixelRect& damaged : window_.Damage()) {
      SendArea(Intersect(damaged, whole), compare, *surface, shown);
    }
  } else {
    SendArea(whole, false, *surface, shown);
  }
  if (!surfaceHoldsPicture_) marginPixel_.reset();
  PaintMargin(*surface, shown.right, shown.bottom, rects_);
  // Shown only now, with its first picture already on the surface (even an empty one).
  if (!shown_) {
    SDL_ShowWindow(sdlWindow_);
    showDeadline_.Met();
  }
  shown_ = true;
  surfaceHoldsPicture_ = true;
  if (rects_.empty()) return;
  WaitForPresentGap();
  SDL_UpdateWindowSurfaceRects(sdlWindow_, rects_.data(), static_cast<int>(rects_.size()));
  lastPresent_ = Clock::now();
}

void SdlWindowView::SendArea(PixelRect area, bool compare, SDL_Surface& surface, PixelRect shown) {
  for (int32_t top = area.top; !area.Empty() && top < area.bottom; top += kBandRows) {
    const int32_t rows = std::min(kBandRows, area.bottom - top);
    window_.ComposeBand(band_, top, {area.left, top, area.right, top + rows}, scale_, IssueKey());
    // The same rows and columns in device pixels, as far as the window's reach.
    const int32_t deviceTop = scale_.ToDevice(top);
    const int32_t deviceRows = std::min(scale_.ToDevice(top + rows), shown.bottom) - deviceTop;
    const int32_t left = scale_.ToDevice(area.left);
    const int32_t right = std::min(scale_.ToDevice(area.right), shown.right);
    if (deviceRows <= 0 || right <= left) continue;
    const size_t before = rects_.size();
    if (compare) {
      SurfaceDiff::AddChangedRects(band_, deviceTop, deviceRows, surface, rects_, left, right);
    } else {
      rects_.push_back({left, deviceTop, right - left, deviceRows});
    }
    CopyToSurface(band_, deviceTop, surface, rects_.begin() + static_cast<ptrdiff_t>(before),
                  rects_.end());
  }
}

void SdlWindowView::PaintMargin(SDL_Surface& surface, int32_t width, int32_t height,
                                std::vector<SDL_Rect>& rects) {
  const uint32_t pixel = ColourToPixel(window_.BackColor());
  if (marginPixel_ == pixel) return;
  marginPixel_ = pixel;
  const auto channel = [pixel](int shift) { return static_cast<Uint8>(pixel >> shift); };
  const Uint32 colour = SDL_MapRGB(surface.format, channel(16), channel(8), channel(0));
  // Right of the window, all the way down; below it, as wide as it is.
  const SDL_Rect margins[] = {{width, 0, surface.w - width, surface.h},
                              {0, height, width, surface.h - height}};
  for (const SDL_Rect& margin : margins) {
    if (margin.w <= 0 || margin.h <= 0) continue;
    SDL_FillRect(&surface, &margin, colour);
    rects.push_back(margin);
  }
}

void SdlWindowView::Expose() {
  if (!surfaceHoldsPicture_) return;
  // The surface may have lost its picture: compose it afresh and send it whole.
  surfaceHoldsPicture_ = false;
  Present();
}

void SdlWindowView::Rescale(DeviceScale scale) {
  if (scale == scale_) return;
  scale_ = scale;
  const ScreenPoint size = DeviceSize(window_, scale);
  SDL_SetWindowSize(sdlWindow_, size.x, size.y);
  origin_.reset();
  surfaceHoldsPicture_ = false;
  window_.Invalidate();
}

void SdlWindowView::WaitForPresentGap() const {
  const auto elapsed = Clock::now() - lastPresent_;
  if (elapsed < kMinPresentGap) std::this_thread::sleep_for(kMinPresentGap - elapsed);
}

void SdlWindowView::CopyToSurface(const PixelBuffer& band, int32_t top, SDL_Surface& surface,
                                  std::vector<SDL_Rect>::const_iterator first,
                                  std::vector<SDL_Rect>::const_iterator last) {
  if (first == last || band.Empty()) return;
  // A view of the band's pixels, not a copy; SDL converts to the window's format.
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint32_t*>(band.Pixels().data()), band.Width(), band.Height(), 32,
      band.Width() * 4, SDL_PIXELFORMAT_ARGB8888);
  if (source == nullptr) return;
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
  for (auto rect = first; rect != last; ++rect) {
    SDL_Rect from = {rect->x, rect->y - top, rect->w, rect->h};
    SDL_Rect destination = *rect;
    SDL_BlitSurface(source, &from, &surface, &destination);
  }
  SDL_FreeSurface(source);
}

}  // namespace twipkit
