// SPDX-License-Identifier: MIT
#include "twipkit/host/sdl/SdlPlatform.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "twipkit/host/runtime/Host.h"
#include "twipkit/host/sdl/DesktopScale.h"
#include "twipkit/host/sdl/NativeDesktop.h"
#include "twipkit/host/sdl/SdlInput.h"
#include "twipkit/host/sdl/SdlVideoDrivers.h"
#include "twipkit/host/sdl/UnshownWindow.h"
#include "twipkit/host/sdl/WaylandDisplay.h"
#include "twipkit/host/sdl/X11ErrorFilter.h"
#include "twipkit/host/sdl/X11Pointer.h"
#include "twipkit/host/sdl/X11Resources.h"
#include "twipkit/host/sdl/X11Wait.h"
#include "twipkit/host/sdl/X11Window.h"
#include "twipkit/host/values/Numeric.h"
#include "twipkit/host/widgets/Window.h"

namespace twipkit {
namespace {

// SDL waits in whole milliseconds; rounding up never wakes before a timer is due.
int WaitMillis(int64_t micros) {
  const int64_t millis = micros / 1000 + (micros % 1000 != 0 ? 1 : 0);
  return static_cast<int>(std::min<int64_t>(millis, INT_MAX));
}

float PixelsToTwips(Sint32 pixels) { return static_cast<float>(pixels) * kTwipsPerPixel; }

ScreenPoint Minus(ScreenPoint a, ScreenPoint b) {
  return {NarrowToInt32(int64_t{a.x} - b.x), NarrowToInt32(int64_t{a.y} - b.y)};
}

int16_t ModifierShift() { return sdl_input::ShiftFromSdl(static_cast<Uint16>(SDL_GetModState())); }

// Moves the pointer onto the nearest pixel of rect (device pixels), as a new confinement does.
void HoldPointerInside(const ScreenRect& rect) {
  int x = 0;
  int y = 0;
  SDL_GetGlobalMouseState(&x, &y);
  const int heldX = std::clamp(x, rect.Left, rect.Right - 1);
  const int heldY = std::clamp(y, rect.Top, rect.Bottom - 1);
  if (heldX != x || heldY != y) SDL_WarpMouseGlobal(heldX, heldY);
}

// Whether SDL will try the Wayland driver first.
bool WaylandFirst() {
  const std::vector<std::string> requested = sdl_video_drivers::Requested();
  return !requested.empty() && SDL_strcasecmp(requested.front().c_str(), "wayland") == 0;
}

// SDL's drivers that draw into memory only.
bool ShowsWindows(const char* driverName) {
  return driverName != nullptr && std::strcmp(driverName, "offscreen") != 0 &&
         std::strcmp(driverName, "dummy") != 0;
}

}  // namespace

bool SdlPlatform::OpenDisplay(const std::string& program, const std::string& videoDriver) {
  x11_error_filter::TolerateMessagesToDestroyedWindows();
  x11_error_filter::EndOnLostConnection(program, kLostDisplayStatus);
  unshown_window::NameProgram(program);
  sdl_video_drivers::Choose(videoDriver, wayland_display::Reachable());
  // SDL would end the program starting on a compositor without a seat.
  if (WaylandFirst() && wayland_display::Reachable() && !wayland_display::HasSeat()) return false;
  return SDL_Init(SDL_INIT_VIDEO) == 0 && ShowsWindows(SDL_GetCurrentVideoDriver());
}

std::string SdlPlatform::NoDisplayReason() {
  if (std::optional<std::string> unknown = sdl_video_drivers::UnknownRequest()) return *unknown;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && !ShowsWindows(driver)) {
    return std::string("SDL's video driver \"") + driver + "\" shows no windows";
  }
  if (WaylandFirst()) {
    const std::string compositor = "the Wayland compositor \"" + wayland_display::Name() + "\"";
    if (!wayland_display::Reachable()) return "cannot reach " + compositor;
    if (!wayland_display::HasSeat())
      return compositor + " offers no seat (no pointer, no keyboard)";
  }
  return native_desktop::NoDisplayReason();
}

void SdlPlatform::CloseDisplay() { SDL_Quit(); }

SdlPlatform::SdlPlatform(DeviceScale scale, bool followsDesktop)
    : scale_(scale),
      followsDesktop_(followsDesktop),
      wayland_(SDL_strcmp(SDL_GetCurrentVideoDriver(), "wayland") == 0) {
  // Software frames through the window surface: on X no GL stack is loaded for them. SDL's
  // Wayland driver has no surface of its own and makes one through a renderer.
  if (!wayland_) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Every press reaches the controls, the one that gives the window the focus too: SDL
  // would drop a press that comes within a few milliseconds of the focus.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // X's own events, for the notice that another client destroyed one of our windows.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  SDL_StartTextInput();
}

SdlPlatform::~SdlPlatform() {
  ReleaseConfinement();
  views_.clear();
  SDL_StopTextInput();
}

int64_t SdlPlatform::NowMicros() const {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                               start_)
      .count();
}

void SdlPlatform::OpenWindow(Window& window) {
  if (ViewOf(window) != nullptr) return;
  std::optional<ScreenPoint> origin;
  if (wayland_) origin = waylandSpace_.NextOrigin();
  views_.push_back(std::make_unique<SdlWindowView>(window, origin, scale_));
  if (views_.size() != 1) return;
  xwayland_ = x11_window::OnXWayland(views_.front()->Get());
  if (followsDesktop_) x11_resources::WatchChanges(views_.front()->Get());
}

void SdlPlatform::CloseWindow(Window& window) {
  SdlWindowView* view = ViewOf(window);
  if (view == nullptr) return;
  if (confinement_ && confinement_->window == view->Get()) ReleaseConfinement();
  std::erase_if(views_, [view](const auto& held) { return held.get() == view; });
}

ScreenPoint SdlPlatform::WindowClientOrigin(const Window& window) const {
  const SdlWindowView* view = ViewOf(window);
  return view != nullptr ? view->ClientOrigin() : ScreenPoint{};
}

void SdlPlatform::Present(Window& window) {
  if (SdlWindowView* view = ViewOf(window)) view->Present();
}

void SdlPlatform::PumpEvents(Host& host, int64_t timeoutMicros) {
  if (ButtonsMayBeHeld(host)) timeoutMicros = std::min(timeoutMicros, kButtonCheckMicros);
  SDL_Event event;
  bool pending = timeoutMicros > 0 ? WaitForEvent(event, WaitMillis(timeoutMicros))
                                   : SDL_PollEvent(&event) == 1;
  for (; pending; pending = SDL_PollEvent(&event) == 1) HandleEvent(host, event);
  // With every event SDL took in handled, SDL's buttons, the dispatcher's and the server's
  // can be set side by side: none is still on its way.
  MatchServerButtons(host);
  CloseDestroyedWindows(host);
}

// A window wakes for every tick of its busy timers. On X the connection is waited on
// directly, and SDL is asked for events only when the server sent something, or once a
// second for what SDL does on time (a focus change it holds back, the screen saver).
bool SdlPlatform::WaitForEvent(SDL_Event& event, int timeoutMillis) {
  constexpr Uint64 kHousekeepingMillis = 1000;
  if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) return true;
  SDL_Window* window = views_.empty() ? nullptr : views_.front()->Get();
  switch (x11_wait::ForInput(window, timeoutMillis)) {
    case x11_wait::Woken::kNotX11:
      return SDL_WaitEventTimeout(&event, timeoutMillis) == 1;
    case x11_wait::Woken::kTimeout:
      if (SDL_GetTicks64() - lastPumpMillis_ < kHousekeepingMillis) return false;
      break;
    case x11_wait::Woken::kInput:
      break;
  }
  lastPumpMillis_ = SDL_GetTicks64();
  return SDL_PollEvent(&event) == 1;
}

// A window another client destroyed ends like one its user closed. Under XWayland the
// compositor's window manager, killed, destroys the frame and the window in it, and XWayland
// follows the compositor a moment later: the connection is read that long first, so that
// the program ends as on a lost display rather than as closed.
void SdlPlatform::CloseDestroyedWindows(Host& host) {
  std::vector<Window*> gone;
  for (const auto& view : views_) {
    if (x11_error_filter::Gone(view->Get())) gone.push_back(&view->Owner());
  }
  if (!gone.empty() && xwayland_) {
    x11_wait::ForLostConnection(views_.front()->Get(), kXWaylandFollowsMillis);
  }
  for (Window* window : gone) host.Close(*window);
}

void SdlPlatform::HandleEvent(Host& host, const SDL_Event& event) {
  // Motion shows the pointer where SDL's global state may not have it, after a warp; SDL
  // reports the pointer's crossing into and out of a window as motion too.
  if (event.type == SDL_MOUSEMOTION) pointer_.Disturbed();
  switch (event.type) {
    case SDL_QUIT:
      EndIfCompositorLost();
      CloseAll(host);
      return;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(host, event.window);
      return;
    case SDL_TEXTINPUT:
      host.Focus().TextInput(event.text.text);
      return;
    case SDL_SYSWMEVENT:
      x11_error_filter::NoticeDestroyed(*event.syswm.msg);
      if (x11_window::MayHaveMoved(*event.syswm.msg)) {
        for (const auto& view : views_) view->Moved();
      }
      if (x11_window::Reparented(*event.syswm.msg)) {
        for (const auto& view : views_) x11_window::WatchFrames(view->Get());
      }
      if (x11_resources::Changed(*event.syswm.msg)) FollowDesktopScale();
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      HandleButton(host, event.button);
      return;
    default:
      break;
  }
  const SdlWindowView* view = nullptr;
  switch (event.type) {
    case SDL_MOUSEMOTION:
      view = ViewWithId(event.motion.windowID);
      if (view == nullptr) return;
      host.Pointer().Move(view->Owner(), ToTwips(event.motion.x), ToTwips(event.motion.y),
                          sdl_input::ButtonsFromSdlMask(event.motion.state & ~releasedBehindSdl_),
                          ModifierShift());
      return;
    case SDL_MOUSEWHEEL:
      view = ViewWithId(event.wheel.windowID);
      if (view == nullptr) return;
      host.Pointer().Wheel(view->Owner(), ToTwips(event.wheel.mouseX), ToTwips(event.wheel.mouseY),
                           sdl_input::WheelNotchesFromSdl(event.wheel));
      return;
    case SDL_KEYDOWN: {
      view = ViewWithId(event.key.windowID);
      const int16_t shift = sdl_input::ShiftFromSdl(event.key.keysym.mod);
      const Key key = sdl_input::KeyFromSdl(event.key.keysym.sym, shift);
      if (view == nullptr || key == Key::kOther) return;
      host.Focus().KeyDown(view->Owner(), key, shift);
      return;
    }
    default:
      return;
  }
}

void SdlPlatform::HandleButton(Host& host, const SDL_MouseButtonEvent& event) {
  const SdlWindowView* view = ViewWithId(event.windowID);
  const int16_t button = sdl_input::ButtonFromSdl(event.button);
  const float x = ToTwips(event.x);
  const float y = ToTwips(event.y);
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    if (view != nullptr && button != button::kNone) {
      host.Pointer().Press(view->Owner(), x, y, button, ModifierShift());
    }
    return;
  }
  releasedBehindSdl_ &= ~SDL_BUTTON(event.button);
  if (view != nullptr) {
    if (button != button::kNone)
      host.Pointer().Release(view->Owner(), x, y, button, ModifierShift());
  } else {
    // Released with the pointer over no window of ours: the press was ours all the same.
    host.Pointer().ReleaseUnheard(button, ModifierShift());
  }
  // The last button up ends any confinement, whoever asked for it.
  if (SDL_GetMouseState(nullptr, nullptr) == 0) ReleaseConfinement();
}

void SdlPlatform::HandleWindowEvent(Host& host, const SDL_WindowEvent& event) {
  SdlWindowView* view = ViewWithId(event.windowID);
  if (view == nullptr) return;
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      host.Close(view->Owner());
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      view->Expose();
      break;
    case SDL_WINDOWEVENT_MOVED:
      view->Moved();
      break;
    case SDL_WINDOWEVENT_LEAVE:
      PointerLeft(host, *view);
      break;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      FollowDesktopScale();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      FocusLost(*view);
      break;
    default:
      break;
  }
}

// A confinement made at the old scale holds the wrong device pixels: it ends, as a drag
// across the change would hardly be wanted to go on.
void SdlPlatform::FollowDesktopScale() {
  if (!followsDesktop_) return;
  const DeviceScale scale = DesktopScale::Now(std::nullopt);
  if (scale == scale_) return;
  ReleaseConfinement();
  scale_ = scale;
  for (const auto& view : views_) view->Rescale(scale);
}

// SDL reports a broken connection to the compositor as a quit, as if the user had asked.
void SdlPlatform::EndIfCompositorLost() const {
  if (!views_.empty() && wayland_display::Lost(views_.front()->Get())) {
    unshown_window::End(
        "lost the connection to the Wayland compositor \"" + wayland_display::Name() + "\"",
        kLostDisplayStatus);
  }
}

void SdlPlatform::CloseAll(Host& host) {
  std::vector<Window*> open;
  for (const auto& view : views_) open.push_back(&view->Owner());
  for (Window* window : open) host.Close(*window);
}

// The last position the window hears of is outside it, with the buttons as they are now,
// so a widget that follows the pointer sees it go and a drag that ended outside ends.
void SdlPlatform::PointerLeft(Host& host, SdlWindowView& view) {
  ScreenPoint at;
  const Uint32 mask = SDL_GetGlobalMouseState(&at.x, &at.y);
  // On Wayland, XWayland too, no one knows where the pointer is once it has left: SDL's
  // global state and the X server's stay where it was last seen in the window.
  if (wayland_ || xwayland_) at = WaylandSpace::Nowhere();
  const ScreenPoint inWindow = Minus(view.ToLogical(at), view.ClientOrigin());
  host.Pointer().Move(view.Owner(), PixelsToTwips(inWindow.x), PixelsToTwips(inWindow.y),
                      sdl_input::ButtonsFromSdlMask(mask), ModifierShift());
}

bool SdlPlatform::ButtonsMayBeHeld(Host& host) const {
  return confinement_ || host.Pointer().Held() != 0 || SDL_GetMouseState(nullptr, nullptr) != 0;
}

void SdlPlatform::MatchServerButtons(Host& host) {
  if (views_.empty() || !ButtonsMayBeHeld(host)) return;
  const std::optional<Uint32> server = x11_pointer::HeldButtons(views_.front()->Get());
  if (!server) return;
  const Uint32 unheard = SDL_GetMouseState(nullptr, nullptr) & ~*server & ~releasedBehindSdl_;
  if (unheard != 0) {
    // SDL reports each release as it takes it in, and the controls hear it through that.
    SDL_Window* window = confinement_ ? confinement_->window : SDL_GetMouseFocus();
    if (window == nullptr) window = views_.front()->Get();
    for (Uint8 button = SDL_BUTTON_LEFT; button <= SDL_BUTTON_RIGHT; ++button) {
      if ((unheard & SDL_BUTTON(button)) != 0) x11_pointer::PutBackRelease(window, button);
    }
    releasedBehindSdl_ |= unheard;
  }
  if (*server != 0) return;
  ReleaseConfinement();
  // What SDL will not report was never heard by it either: those the dispatcher releases now.
  host.Pointer().ReleaseUnheard(
      static_cast<int16_t>(host.Pointer().Held() &
                           ~sdl_input::ButtonsFromSdlMask(releasedBehindSdl_)),
      ModifierShift());
}

// SDL lifts a confinement while its window is without the focus and puts it back when the
// focus returns. By then the button may have been released over another client: SDL gives
// up its hold on the pointer with the focus and never hears of that release, so the
// confinement would come back for a drag that is over, and buttonless moves would not end
// it. It ends with the focus instead.
void SdlPlatform::FocusLost(const SdlWindowView& view) {
  if (confinement_ && confinement_->window == view.Get()) ReleaseConfinement();
}

void SdlPlatform::GetClipCursor(ScreenRect& rect) {
  rect = confinement_ ? confinement_->rect : DesktopBounds();
}

// The rectangle is cut to the desktop and the window in logical pixels, as the controls see
// them, and held as the device pixels that show it, so that the pointer never reaches a
// device pixel outside it.
void SdlPlatform::ClipCursor(const ScreenRect& rect) {
  const ScreenRect desktop = DesktopBounds();
  const ScreenRect held = ConfinementFor(rect, desktop);
  SdlWindowView* view = held == desktop ? nullptr : ConfiningView(held);
  const ScreenRect window = view != nullptr ? view->ScreenBounds() : desktop;
  const ScreenRect applied = Intersect(held, window);
  // SDL holds the pointer only inside a window: a rectangle covering it means free.
  if (view == nullptr || applied == window) {
    ReleaseConfinement();
    return;
  }
  if (confinement_ && confinement_->window != view->Get()) ReleaseConfinement();
  const ScreenRect bounds = view->DeviceBounds();
  const ScreenRect device = Intersect(view->ToDevice(applied), bounds);
  const SDL_Rect local = {device.Left - bounds.Left, device.Top - bounds.Top,
                          device.Right - device.Left, device.Bottom - device.Top};
  SDL_SetWindowMouseRect(view->Get(), &local);
  confinement_ = Confinement{view->Get(), applied};
  WarnOnceUnderXWayland();
  // Wayland lets no client move the pointer; its compositor holds it once it enters.
  if (!wayland_) HoldPointerInside(device);
}

// Under XWayland the pointer follows the compositor's absolute positions, which no pointer
// barrier stops: the user is told once, and how to have the pointer held.
void SdlPlatform::WarnOnceUnderXWayland() {
  if (warnedOfXWayland_ || !xwayland_) return;
  warnedOfXWayland_ = true;
  unshown_window::Warn(
      "under XWayland the pointer cannot be held in a scroll bar's track while its thumb is "
      "dragged; start the program with SDL_VIDEODRIVER=wayland to have it held");
}

void SdlPlatform::GetCursorPos(ScreenPoint& point) {
  ScreenPoint device;
  if (wayland_) {
    SDL_Window* under = SDL_GetMouseFocus();
    device =
        WaylandSpace::PointerOver(under != nullptr ? ViewWithId(SDL_GetWindowID(under)) : nullptr);
  } else if (xwayland_ && SDL_GetMouseFocus() == nullptr) {
    device = WaylandSpace::Nowhere();
  } else {
    device = pointer_.Position(views_.empty() ? nullptr : views_.front()->Get());
  }
  const SdlWindowView* view = MappingView(device);
  point = view != nullptr ? view->ToLogical(device) : scale_.ToLogical(device);
}

const SdlWindowView* SdlPlatform::MappingView(ScreenPoint device) const {
  const auto found = std::find_if(views_.begin(), views_.end(), [device](const auto& view) {
    const ScreenRect bounds = view->DeviceBounds();
    return device.x >= bounds.Left && device.x < bounds.Right && device.y >= bounds.Top &&
           device.y < bounds.Bottom;
  });
  if (found != views_.end()) return found->get();
  return views_.empty() ? nullptr : views_.front().get();
}

float SdlPlatform::ToTwips(Sint32 devicePixels) const {
  return PixelsToTwips(scale_.ToLogical(devicePixels));
}

std::string SdlPlatform::ClipboardText() {
  char* text = SDL_GetClipboardText();
  if (text == nullptr) return {};
  std::string copy(text);
  SDL_free(text);
  return copy;
}

void SdlPlatform::ClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

SdlWindowView* SdlPlatform::ViewOf(const Window& window) const {
  const auto found = std::find_if(views_.begin(), views_.end(), [&window](const auto& view) {
    return &view->Owner() == &window;
  });
  return found != views_.end() ? found->get() : nullptr;
}

SdlWindowView* SdlPlatform::ViewWithId(Uint32 id) const {
  const auto found = std::find_if(views_.begin(), views_.end(),
                                  [id](const auto& view) { return view->Id() == id; });
  return found != views_.end() ? found->get() : nullptr;
}

SdlWindowView* SdlPlatform::ConfiningView(const ScreenRect& rect) const {
  const auto overlaps = [&rect](const SdlWindowView* view) {
    return view != nullptr && !Intersect(rect, view->ScreenBounds()).Empty();
  };
  SdlWindowView* underPointer = nullptr;
  if (SDL_Window* focus = SDL_GetMouseFocus()) underPointer = ViewWithId(SDL_GetWindowID(focus));
  if (overlaps(underPointer)) return underPointer;
  const auto found = std::find_if(views_.begin(), views_.end(),
                                  [&overlaps](const auto& view) { return overlaps(view.get()); });
  return found != views_.end() ? found->get() : nullptr;
}

ScreenRect SdlPlatform::DesktopBounds() const { return scale_.Covering(DeviceDesktop()); }

ScreenRect SdlPlatform::DeviceDesktop() const {
  if (wayland_) return WaylandSpace::Desktop();
  std::optional<ScreenRect> desktop;
  for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(display, &bounds) != 0) continue;
    const ScreenRect screen = {bounds.x, bounds.y, bounds.x + bounds.w, bounds.y + bounds.h};
    desktop = desktop ? Union(*desktop, screen) : screen;
  }
  return desktop.value_or(ScreenRect{});
}

void SdlPlatform::ReleaseConfinement() {
  if (!confinement_) return;
  SDL_SetWindowMouseRect(confinement_->window, nullptr);
  confinement_.reset();
}

}  // namespace twipkit
