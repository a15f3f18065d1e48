// SPDX-License-Identifier: MIT
// The least a C++ program showing a window through SDL2's window surface costs: video
// started, a window of the demonstration window's size centred, filled and shown once,
// then a sleep on the event queue. scripts/perf-table.sh measures it beside twipkit-demo;
// what the demonstration window costs beyond it is twipkit's own.
#include <SDL2/SDL.h>

namespace {

constexpr int kWidth = 570;
constexpr int kHeight = 324;
constexpr Uint32 kFace = 0xD4D0C8;

}  // namespace

int main() {
  // As twipkit's own platform asks on X: the surface copied straight to the window.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window =
      SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
  SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
  if (surface == nullptr) return 1;
  SDL_FillRect(surface, nullptr, kFace);
  SDL_UpdateWindowSurface(window);
  for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
  }
  SDL_Quit();
  return 0;
}
