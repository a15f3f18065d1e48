#include "host/sdl/SdlWindowView.h"

#include <algorithm>
#include <climits>
#include <thread>

#include "host/Window.h"

namespace twipkit {
namespace {

constexpr uint32_t kColourBits = 0x00FFFFFFu;

std::vector<SDL_Rect> WholeFrame(const PixelBuffer& frame) {
  return {{0, 0, frame.Width(), frame.Height()}};
}

// A surface whose pixels can be compared with the frame's: 32 bits, same colour layout.
bool Comparable(const PixelBuffer& frame, const SDL_Surface& surface) {
  const SDL_PixelFormat& format = *surface.format;
  return surface.w == frame.Width() && surface.h == frame.Height() && !SDL_MUSTLOCK(&surface) &&
         format.BytesPerPixel == 4 && format.Rmask == 0x00FF0000u && format.Gmask == 0x0000FF00u &&
         format.Bmask == 0x000000FFu;
}

// The first and one past the last pixel of a row whose colour differs, or false when
// none does. The surface has no alpha to compare.
bool DifferingSpan(const uint32_t* shown, const uint32_t* frame, int32_t width, int32_t& first,
                   int32_t& end) {
  first = 0;
  while (first < width && ((shown[first] ^ frame[first]) & kColourBits) == 0) ++first;
  if (first == width) return false;
  end = width;
  while (((shown[end - 1] ^ frame[end - 1]) & kColourBits) == 0) --end;
  return true;
}

// What differs between the surface, which holds the last frame presented, and the new
// frame: one rectangle for each run of changed rows, as wide as the changes in that run.
// A surface that cannot be compared gets the whole frame.
std::vector<SDL_Rect> ChangedRects(const PixelBuffer& frame, const SDL_Surface& surface) {
  if (!Comparable(frame, surface)) return WholeFrame(frame);
  std::vector<SDL_Rect> rects;
  bool inRun = false;
  for (int32_t y = 0; y < frame.Height(); ++y) {
    const auto* shown = reinterpret_cast<const uint32_t*>(
        static_cast<const uint8_t*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch);
    const uint32_t* row = frame.Pixels().data() + static_cast<ptrdiff_t>(y) * frame.Width();
    int32_t first = 0;
    int32_t end = 0;
    if (!DifferingSpan(shown, row, frame.Width(), first, end)) {
      inRun = false;
      continue;
    }
    if (!inRun) {
      rects.push_back({first, y, end - first, 1});
      inRun = true;
      continue;
    }
    SDL_Rect& run = rects.back();
    const int32_t left = std::min(run.x, first);
    const int32_t right = std::max(run.x + run.w, end);
    run = {left, run.y, right - left, y + 1 - run.y};
  }
  return rects;
}

}  // namespace

SdlWindowView::SdlWindowView(Window& window)
    : window_(window),
      sdlWindow_(SDL_CreateWindow(window.Caption().c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, std::max(1, window.PixelWidth()),
                                  std::max(1, window.PixelHeight()), SDL_WINDOW_HIDDEN)),
      id_(sdlWindow_ != nullptr ? SDL_GetWindowID(sdlWindow_) : 0) {}

SdlWindowView::~SdlWindowView() {
  if (sdlWindow_ != nullptr) SDL_DestroyWindow(sdlWindow_);
}

ScreenPoint SdlWindowView::ClientOrigin() const {
  ScreenPoint origin;
  if (sdlWindow_ != nullptr) SDL_GetWindowPosition(sdlWindow_, &origin.x, &origin.y);
  return origin;
}

ScreenRect SdlWindowView::ScreenBounds() const {
  const ScreenPoint origin = ClientOrigin();
  int width = 0;
  int height = 0;
  if (sdlWindow_ != nullptr) SDL_GetWindowSize(sdlWindow_, &width, &height);
  return {origin.x, origin.y, origin.x + width, origin.y + height};
}

void SdlWindowView::Present() {
  SDL_Surface* surface = sdlWindow_ != nullptr ? SDL_GetWindowSurface(sdlWindow_) : nullptr;
  if (surface == nullptr) return;
  const PixelBuffer& frame = window_.Frame();
  const std::vector<SDL_Rect> rects =
      everPresented_ ? ChangedRects(frame, *surface) : WholeFrame(frame);
  if (rects.empty()) return;
  WaitForPresentGap();
  CopyToSurface(frame, *surface, rects);
  // Shown only now, with its first frame already on the surface.
  if (!everPresented_) SDL_ShowWindow(sdlWindow_);
  SDL_UpdateWindowSurfaceRects(sdlWindow_, rects.data(), static_cast<int>(rects.size()));
  everPresented_ = true;
  lastPresent_ = Clock::now();
}

void SdlWindowView::Expose() {
  if (!everPresented_) return;
  SDL_Surface* surface = SDL_GetWindowSurface(sdlWindow_);
  if (surface == nullptr) return;
  CopyToSurface(window_.Frame(), *surface, WholeFrame(window_.Frame()));
  SDL_UpdateWindowSurface(sdlWindow_);
}

void SdlWindowView::WaitForPresentGap() const {
  const auto elapsed = Clock::now() - lastPresent_;
  if (elapsed < kMinPresentGap) std::this_thread::sleep_for(kMinPresentGap - elapsed);
}

void SdlWindowView::CopyToSurface(const PixelBuffer& frame, SDL_Surface& surface,
                                  const std::vector<SDL_Rect>& rects) {
  if (frame.Empty() || frame.Width() > INT_MAX / 4) return;
  // A view of the frame's pixels, not a copy; SDL converts to the window's format.
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint32_t*>(frame.Pixels().data()), frame.Width(), frame.Height(), 32,
      frame.Width() * 4, SDL_PIXELFORMAT_ARGB8888);
  if (source == nullptr) return;
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
  for (const SDL_Rect& rect : rects) {
    SDL_Rect destination = rect;
    SDL_BlitSurface(source, &rect, &surface, &destination);
  }
  SDL_FreeSurface(source);
}

}  // namespace twipkit
