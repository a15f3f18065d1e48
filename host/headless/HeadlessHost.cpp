// SPDX-License-Identifier: MIT
#include "twipkit/host/headless/HeadlessHost.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "twipkit/host/pixels/Picture.h"
#include "twipkit/host/values/Numeric.h"

namespace twipkit {
namespace {

// Unscoped, so the values convert to the int32_t kind that Dispatch takes. kMove has no case of
// its own there and falls to the default.
enum PointerAction : int32_t { kMove, kPress, kRelease, kWheel };

}  // namespace

// platform_ is declared before host_, so it exists when host_ is built on it and outlives it on
// destruction.
HeadlessHost::HeadlessHost(int32_t screenWidth, int32_t screenHeight, DeviceScale scale)
    : platform_(screenWidth, screenHeight, scale), host_(platform_) {}

// The next deadline is asked for anew after each round, since a handler may start or stop timers.
// With deadlines at 20 and 40 ms, advancing 50 from 0 stops the clock at 20 and 40 and then rests
// at 50. A negative amount counts as 0, which still fires whatever is already due.
void HeadlessHost::Advance(int64_t milliseconds) {
  const int64_t target = platform_.NowMicros() + std::max<int64_t>(0, milliseconds) * 1000;
  while (const auto next = host_.Timers().NextDeadline()) {
    if (*next > target) break;
    // An overdue deadline must not turn the clock back.
    platform_.SetNowMicros(std::max(*next, platform_.NowMicros()));
    host_.RunDueTimers();
  }
  platform_.SetNowMicros(target);
  // Brings the scheduler up to the target too, so a timer started after this call counts from
  // there and not from the last tick.
  host_.Timers().Now(target);
  host_.Repaint();
}

// The pointer's offset from the window's client origin, in twips. A pointer at 1515 with the
// origin at pixel 100 (1500 twips) gives 15, one pixel into the window. The result is negative
// left of the window.
double HeadlessHost::WindowTwipsX(const Window& window) const {
  return platform_.PointerTwipsX() -
         double{kTwipsPerPixel} * platform_.WindowClientOrigin(window).x;
}

double HeadlessHost::WindowTwipsY(const Window& window) const {
  return platform_.PointerTwipsY() -
         double{kTwipsPerPixel} * platform_.WindowClientOrigin(window).y;
}

Window* HeadlessHost::PointerWindow() {
  if (buttons_ != 0 && pressWindow_ != nullptr && pressWindow_->Shown()) return pressWindow_;
  for (const auto& window : host_.Windows()) {
    if (!window->Shown()) continue;
    const double x = WindowTwipsX(*window) / kTwipsPerPixel;
    const double y = WindowTwipsY(*window) / kTwipsPerPixel;
    // The right and bottom edges are outside: a window 100 pixels wide takes x from 0 up to but
    // not including 100. Where windows overlap, the first shown one in the host's order wins.
    if (x >= 0 && y >= 0 && x < window->PixelWidth() && y < window->PixelHeight()) {
      return window.get();
    }
  }
  return nullptr;
}

// Shared path for pointer input: finds the window, turns the position into its twips, and hands it
// to the pointer dispatcher. button counts only for a press or release and notches only for the
// wheel; a move reports all the buttons held.
void HeadlessHost::Dispatch(int32_t kind, int16_t button, float notches) {
  Window* window = PointerWindow();
  if (window == nullptr) {
    // No window hears of it, but the pointer moved all the same.
    host_.Timers().Stir();
    return;
  }
  const auto x = static_cast<float>(WindowTwipsX(*window));
  const auto y = static_cast<float>(WindowTwipsY(*window));
  PointerDispatcher& pointer = host_.Pointer();
  const twipkit::Host::HandlerScope scope(host_);
  switch (kind) {
    case kPress:
      pressWindow_ = window;
      pointer.Press(*window, x, y, button, shift_);
      break;
    case kRelease:
      pointer.Release(*window, x, y, button, shift_);
      break;
    case kWheel:
      pointer.Wheel(*window, x, y, notches);
      break;
    default:
      pointer.Move(*window, x, y, buttons_, shift_);
      break;
  }
  host_.DoEvents();
}

void HeadlessHost::MoveTo(double screenX, double screenY) {
  platform_.PlacePointerTwips(screenX * kTwipsPerPixel, screenY * kTwipsPerPixel);
  Dispatch(kMove, 0);
}

void HeadlessHost::MoveBy(double dx, double dy) {
  platform_.PlacePointerTwips(platform_.PointerTwipsX() + dx * kTwipsPerPixel,
                              platform_.PointerTwipsY() + dy * kTwipsPerPixel);
  Dispatch(kMove, 0);
}

void HeadlessHost::MoveToWindow(const Window& window, double x, double y) {
  const ScreenPoint origin = platform_.WindowClientOrigin(window);
  MoveTo(origin.x + x, origin.y + y);
}

// Bypasses MoveTo, which takes pixels, so that the aim is exact to the twip.
void HeadlessHost::MoveToTwips(const Window& window, float x, float y) {
  const ScreenPoint origin = platform_.WindowClientOrigin(window);
  platform_.PlacePointerTwips(double{kTwipsPerPixel} * origin.x + double{x},
                              double{kTwipsPerPixel} * origin.y + double{y});
  Dispatch(kMove, 0);
}

// The button is added before dispatch, so ButtonsHeld already includes it while press handlers
// run.
void HeadlessHost::Press(int16_t button) {
  buttons_ = static_cast<int16_t>(buttons_ | button);
  Dispatch(kPress, button);
}

// The button is cleared only after dispatch. While it still counts as held, PointerWindow picks
// the window that heard the last press, if still shown, even when the pointer has since left it.
void HeadlessHost::Release(int16_t button) {
  Dispatch(kRelease, button);
  buttons_ = static_cast<int16_t>(buttons_ & ~button);
}

void HeadlessHost::Click(const Window& window, double x, double y) {
  MoveToWindow(window, x, y);
  Press(button::kLeft);
  Release(button::kLeft);
}

void HeadlessHost::Wheel(float notches) { Dispatch(kWheel, 0, notches); }

// Goes to the first shown window in the host's order; with none shown, no key is sent but events
// are still processed.
void HeadlessHost::Key(twipkit::Key key, int16_t shift) {
  const twipkit::Host::HandlerScope scope(host_);
  for (const auto& window : host_.Windows()) {
    if (window->Shown()) {
      host_.Focus().KeyDown(*window, key, shift);
      break;
    }
  }
  host_.DoEvents();
}

void HeadlessHost::Type(const std::string& text) {
  const twipkit::Host::HandlerScope scope(host_);
  host_.Focus().TextInput(text);
  host_.DoEvents();
}

// Text wins: when it is not empty, the stroke's key and shift are ignored.
void HeadlessHost::Key(const KeyStroke& stroke) {
  if (stroke.text.empty()) {
    Key(stroke.key, stroke.shift);
  } else {
    Type(stroke.text);
  }
}

// All names are parsed before the first stroke is sent, so a bad one leaves no half-finished
// input. Runs of spaces count as one separator, and an empty string presses nothing.
void HeadlessHost::Keys(const std::string& names) {
  std::vector<KeyStroke> strokes;
  std::istringstream words(names);
  for (std::string name; words >> name;) {
    const std::optional<KeyStroke> stroke = KeyStroke::Parse(name);
    if (!stroke) throw std::invalid_argument("no key is named '" + name + "'");
    strokes.push_back(*stroke);
  }
  for (const KeyStroke& stroke : strokes) Key(stroke);
}

const PixelBuffer& HeadlessHost::Render(Window& window) { return window.ComposeFrame(IssueKey()); }

void HeadlessHost::RenderBand(Window& window, PixelBuffer& band, int32_t top) {
  window.ComposeBand(band, top, {0, 0, window.PixelWidth(), window.PixelHeight()}, window.Scale(),
                     IssueKey());
}

PixelBuffer HeadlessHost::RenderWhole(Window& window) {
  return RenderWhole(window, window.Scale());
}

PixelBuffer HeadlessHost::RenderWhole(Window& window, const DeviceScale& scale) {
  // The buffer is sized in device pixels, while the rectangle passed below stays in window pixels;
  // ComposeBand gets the scale that relates them.
  PixelBuffer whole(scale.DeviceSize(window.PixelWidth()), scale.DeviceSize(window.PixelHeight()));
  window.ComposeBand(whole, 0, {0, 0, window.PixelWidth(), window.PixelHeight()}, scale,
                     IssueKey());
  return whole;
}

// The frame the host keeps is the window's scale's; at another, the window is drawn afresh.
void HeadlessHost::Snapshot(Window& window, const std::string& path, const DeviceScale& scale) {
  SavePng(scale == window.Scale() ? Render(window) : RenderWhole(window, scale), path);
}

}  // namespace twipkit
