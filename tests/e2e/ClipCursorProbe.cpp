// SPDX-License-Identifier: MIT
// A window that confines the pointer through APi::ClipCursor so a script can push the real
// pointer against the rectangle. After each step it prints one line: the step's name, the
// rectangle GetClipCursor reports and the pointer GetCursorPos reports. First "desktop",
// before anything is confined, once the window shows. Every SIGUSR1 runs the next step:
// "inner" (a 100 x 80 pixel rectangle at (100, 80) of its client area, placed through
// ClientToScreen), "saved" (the rectangle saved before confining), "inner" again, then
// "window" (its whole client area). A confinement holds only while a button is held, so the
// script holds one down for it. It ends when its window closes, on SIGTERM or on SIGINT.
#include <SDL2/SDL.h>

#include <array>
#include <csignal>
#include <cstdio>

#include "twipkit/host/runtime/Host.h"
#include "twipkit/host/sdl/SdlPlatform.h"
#include "twipkit/host/widgets/APi.h"
#include "twipkit/host/widgets/IntervalTimer.h"
#include "twipkit/host/widgets/Window.h"

namespace {

volatile std::sig_atomic_t g_stepsRequested = 0;

void RequestStep(int) { g_stepsRequested = g_stepsRequested + 1; }

class ClipCursorProbe : public twipkit::Window {
 public:
  ClipCursorProbe() : Window("ClipCursorProbe"), Poll(Add<twipkit::IntervalTimer>("Poll")) {
    Caption("clip cursor probe");
    Width(6000.0f);
    Height(4500.0f);
    Poll.Interval(20);
    Poll.Timer += [this] { Tick(); };
  }

  twipkit::IntervalTimer& Poll;

 private:
  enum class Step { kInner, kSaved, kWindow };
  static constexpr std::array<Step, 4> kSteps = {Step::kInner, Step::kSaved, Step::kInner,
                                                 Step::kWindow};

  // The first tick comes once the window is shown; later ones run the requested steps.
  void Tick() {
    if (!shown_) {
      shown_ = true;
      twipkit::APi::GetClipCursor(saved_);
      Report("desktop");
    }
    while (done_ < static_cast<int>(kSteps.size()) && done_ < g_stepsRequested) {
      Run(kSteps[static_cast<size_t>(done_)]);
      ++done_;
    }
  }

  void Run(Step step) {
    twipkit::ScreenPoint origin;
    twipkit::APi::ClientToScreen(hWnd(), origin);
    switch (step) {
      case Step::kInner:
        twipkit::APi::ClipCursor({origin.x + 100, origin.y + 80, origin.x + 200, origin.y + 160});
        Report("inner");
        break;
      case Step::kSaved:
        twipkit::APi::ClipCursor(saved_);
        Report("saved");
        break;
      case Step::kWindow:
        twipkit::APi::ClipCursor(
            {origin.x, origin.y, origin.x + PixelWidth(), origin.y + PixelHeight()});
        Report("window");
        break;
    }
  }

  static void Report(const char* name) {
    twipkit::ScreenRect rect;
    twipkit::APi::GetClipCursor(rect);
    twipkit::ScreenPoint cursor;
    twipkit::APi::GetCursorPos(cursor);
    std::printf("%s %d %d %d %d %d %d\n", name, rect.Left, rect.Top, rect.Right, rect.Bottom,
                cursor.x, cursor.y);
    std::fflush(stdout);
  }

  twipkit::ScreenRect saved_;
  bool shown_ = false;
  int done_ = 0;
};

}  // namespace

int main() {
  if (!twipkit::SdlPlatform::OpenDisplay("clip cursor probe")) {
    std::fprintf(stderr, "clip cursor probe: no display: %s\n", SDL_GetError());
    return 1;
  }
  std::signal(SIGUSR1, RequestStep);
  int status = 0;
  {
    twipkit::SdlPlatform platform;
    twipkit::Host host(platform);
    status = host.Run<ClipCursorProbe>();
  }
  SDL_Quit();
  return status;
}
