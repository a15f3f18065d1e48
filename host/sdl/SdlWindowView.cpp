#include "host/sdl/SdlWindowView.h"

#include <algorithm>
#include <climits>
#include <thread>

#include "host/Window.h"

namespace twipkit {
namespace {

constexpr uint32_t kColourBits = 0x00FFFFFFu;

// Rows composed at a time: the window's picture lives on its surface, so no full frame of
// our own is ever kept.
constexpr int32_t kBandRows = 32;

// A surface whose pixels can be compared with ours: 32 bits, the same colour layout.
bool Comparable(const SDL_Surface& surface) {
  const SDL_PixelFormat& format = *surface.format;
  return !SDL_MUSTLOCK(&surface) && format.BytesPerPixel == 4 && format.Rmask == 0x00FF0000u &&
         format.Gmask == 0x0000FF00u && format.Bmask == 0x000000FFu;
}

// The first and one past the last pixel of a row whose colour differs, or false when
// none does. The surface has no alpha to compare.
bool DifferingSpan(const uint32_t* shown, const uint32_t* band, int32_t width, int32_t& first,
                   int32_t& end) {
  first = 0;
  while (first < width && ((shown[first] ^ band[first]) & kColourBits) == 0) ++first;
  if (first == width) return false;
  end = width;
  while (((shown[end - 1] ^ band[end - 1]) & kColourBits) == 0) --end;
  return true;
}

// Adds what differs between the surface, which holds the last picture presented, and a
// band of rows starting at top: one rectangle for each run of changed rows, as wide as the
// changes in that run.
void AddChangedRects(const PixelBuffer& band, int32_t top, int32_t rows, const SDL_Surface& surface,
                     std::vector<SDL_Rect>& rects) {
  bool inRun = false;
  for (int32_t y = 0; y < rows; ++y) {
    const auto* shown =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface.pixels) +
                                          static_cast<ptrdiff_t>(top + y) * surface.pitch);
    const uint32_t* row = band.Pixels().data() + static_cast<ptrdiff_t>(y) * band.Width();
    int32_t first = 0;
    int32_t end = 0;
    if (!DifferingSpan(shown, row, band.Width(), first, end)) {
      inRun = false;
      continue;
    }
    if (!inRun) {
      rects.push_back({first, top + y, end - first, 1});
      inRun = true;
      continue;
    }
    SDL_Rect& run = rects.back();
    const int32_t left = std::min(run.x, first);
    const int32_t right = std::max(run.x + run.w, end);
    run = {left, run.y, right - left, top + y + 1 - run.y};
  }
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
  // Until the first present, and on a surface we cannot compare, everything is sent.
  const bool compare = everPresented_ && Comparable(*surface);
  std::vector<SDL_Rect> rects;
  const int32_t width = std::min(window_.PixelWidth(), surface->w);
  const int32_t height = std::min(window_.PixelHeight(), surface->h);
  band_.Resize(width, kBandRows, 0);
  for (int32_t top = 0; top < height; top += kBandRows) {
    const int32_t rows = std::min(kBandRows, height - top);
    window_.ComposeBand(band_, top);
    const size_t before = rects.size();
    if (compare) {
      AddChangedRects(band_, top, rows, *surface, rects);
    } else {
      rects.push_back({0, top, width, rows});
    }
    CopyToSurface(band_, top, *surface, rects.begin() + static_cast<ptrdiff_t>(before),
                  rects.end());
  }
  if (rects.empty()) return;
  WaitForPresentGap();
  // Shown only now, with its first picture already on the surface.
  if (!everPresented_) SDL_ShowWindow(sdlWindow_);
  SDL_UpdateWindowSurfaceRects(sdlWindow_, rects.data(), static_cast<int>(rects.size()));
  everPresented_ = true;
  lastPresent_ = Clock::now();
}

void SdlWindowView::Expose() {
  if (!everPresented_) return;
  // The surface may have lost its picture: compose it afresh and send it whole.
  everPresented_ = false;
  Present();
}

void SdlWindowView::WaitForPresentGap() const {
  const auto elapsed = Clock::now() - lastPresent_;
  if (elapsed < kMinPresentGap) std::this_thread::sleep_for(kMinPresentGap - elapsed);
}

void SdlWindowView::CopyToSurface(const PixelBuffer& band, int32_t top, SDL_Surface& surface,
                                  std::vector<SDL_Rect>::const_iterator first,
                                  std::vector<SDL_Rect>::const_iterator last) {
  if (first == last || band.Empty() || band.Width() > INT_MAX / 4) return;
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
