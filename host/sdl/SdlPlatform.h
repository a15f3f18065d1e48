// SPDX-License-Identifier: MIT
#pragma once

#include <SDL2/SDL.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "twipkit/Export.h"
#include "twipkit/host/runtime/Platform.h"
#include "twipkit/host/sdl/GlobalPointer.h"
#include "twipkit/host/sdl/SdlWindowView.h"
#include "twipkit/host/sdl/WaylandSpace.h"

namespace twipkit {

// Exit status of a program with nowhere to show its window: no display, or one that cannot
// show it.
inline constexpr int kNoDisplayStatus = 2;
// Exit status of a program whose display went away while it ran.
inline constexpr int kLostDisplayStatus = 3;

// The real desktop over SDL2: software frames on window surfaces, input from SDL's event
// queue, the pointer confined with the window's mouse rectangle. SDL's video subsystem
// must be initialised before one is made; the confinement is released when the window
// that holds it closes and when the platform goes away.
//
// A confinement holds only while a button is held. SDL's button state is a cache that
// misses a release made over another client once the window has lost its hold on the
// pointer, so while any button is believed held the server's own state is asked, after
// each batch of input and at least every kButtonCheckMicros: a button the server no longer
// holds is released everywhere (SDL, the dispatcher and so the controls), and with none
// held no confinement is left in force.
class TWIPKIT_API SdlPlatform : public Platform {
 public:
  // scale is what the windows are drawn at: the screen the display server speaks of is in
  // device pixels, the one the controls see in logical pixels (see SdlWindowView). A scale
  // that followsDesktop is the desktop's (DesktopScale), and is read again when the
  // desktop's resources change or a window moves to another display: the windows then take
  // their new device size and are drawn afresh, every control as it was.
  explicit SdlPlatform(DeviceScale scale = {}, bool followsDesktop = false);
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // Initialises SDL's video subsystem for the named program; false when there is no
  // display to show windows on, also when SDL falls back to a driver that shows nothing.
  // Should the display go away later, the program ends at once with kLostDisplayStatus,
  // after one line on stderr that names it and the display.
  // videoDriver, when given, is the SDL video driver to use (x11, wayland; windows), over
  // SDL_VIDEODRIVER and the desktop's own choice.
  static bool OpenDisplay(const std::string& program, const std::string& videoDriver = {});
  // Why OpenDisplay found no display, in words for the user.
  static std::string NoDisplayReason();
  // Shuts SDL down again; call it once every platform is gone, also after OpenDisplay failed.
  static void CloseDisplay();

  int64_t NowMicros() const override;
  // The classic desktop timer's 1/64 s.
  int64_t TimerResolutionMicros() const override { return 15'625; }

  void OpenWindow(Window& window) override;
  void CloseWindow(Window& window) override;
  ScreenPoint WindowClientOrigin(const Window& window) const override;
  void Present(Window& window) override;
  void PumpEvents(Host& host, int64_t timeoutMicros) override;
  // How often the server's buttons are asked while one is believed held: the classic
  // timer's tick.
  static constexpr int64_t kButtonCheckMicros = 15'625;

  void GetClipCursor(ScreenRect& rect) override;
  void ClipCursor(const ScreenRect& rect) override;
  void GetCursorPos(ScreenPoint& point) override;

  std::string ClipboardText() override;
  void ClipboardText(const std::string& text) override;

 private:
  // How long XWayland may outlive its compositor; seen well under 200 ms on a busy machine.
  static constexpr int kXWaylandFollowsMillis = 1000;

  struct Confinement {
    SDL_Window* window = nullptr;
    ScreenRect rect;  // logical, as asked for and cut to the window
  };

  SdlWindowView* ViewOf(const Window& window) const;
  SdlWindowView* ViewWithId(Uint32 id) const;
  // The window that can hold the pointer inside rect: the one under the pointer if it
  // overlaps rect, else the first that does.
  SdlWindowView* ConfiningView(const ScreenRect& rect) const;
  // The desktop in device pixels, and in the logical pixels the controls see.
  ScreenRect DeviceDesktop() const;
  ScreenRect DesktopBounds() const;
  // A pointer position SDL gives inside a window, in device pixels, as twips of the
  // window's logical pixels.
  float ToTwips(Sint32 devicePixels) const;
  // The view that maps a screen point between device and logical pixels: the one it lies
  // in, else the first; nullptr without windows.
  const SdlWindowView* MappingView(ScreenPoint device) const;
  void ReleaseConfinement();

  void HandleEvent(Host& host, const SDL_Event& event);
  void HandleButton(Host& host, const SDL_MouseButtonEvent& event);
  void HandleWindowEvent(Host& host, const SDL_WindowEvent& event);
  void EndIfCompositorLost() const;
  // Takes the desktop's scale afresh, when the platform follows it.
  void FollowDesktopScale();
  void WarnOnceUnderXWayland();
  void CloseAll(Host& host);
  void CloseDestroyedWindows(Host& host);
  bool WaitForEvent(SDL_Event& event, int timeoutMillis);
  void PointerLeft(Host& host, SdlWindowView& view);
  bool ButtonsMayBeHeld(Host& host) const;
  void MatchServerButtons(Host& host);
  void FocusLost(const SdlWindowView& view);

  DeviceScale scale_;
  const bool followsDesktop_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::vector<std::unique_ptr<SdlWindowView>> views_;
  std::optional<Confinement> confinement_;
  // On Wayland the screen is one of the platform's own making.
  const bool wayland_;
  WaylandSpace waylandSpace_;
  // XWayland, where the pointer is as unknown away from the windows as on Wayland itself,
  // and no barrier holds it.
  bool xwayland_ = false;
  bool warnedOfXWayland_ = false;
  GlobalPointer pointer_;
  // Buttons whose release the server made and SDL was handed back, until SDL reports it:
  // moves queued before it still carry them.
  Uint32 releasedBehindSdl_ = 0;
  Uint64 lastPumpMillis_ = 0;
};

}  // namespace twipkit
