// SPDX-License-Identifier: MIT
#pragma once

#include <SDL2/SDL.h>

#include "twipkit/Export.h"
#include "twipkit/host/values/ScreenTypes.h"

namespace twipkit {

// Where the pointer is on the screen, asked of X only when something may have moved it in a
// way SDL's global pointer state does not follow. That state is refreshed by raw device input
// and by SDL's own warps alone; a warp by anyone else (another program, a remote desktop, a
// test) leaves it where it was. Such a warp into, within or out of one of our windows shows
// there as an event, and the platform reports it with Disturbed; asking X on every call
// instead would cost a round trip on each tick of a fast timer. A warp that stays clear of
// all our windows goes unseen until the next event or device move.
class TWIPKIT_API GlobalPointer {
 public:
  // One of our windows saw the pointer move.
  void Disturbed() { disturbed_ = true; }
  // window is any of ours, for its connection to X; the position is in the screen's device
  // pixels.
  ScreenPoint Position(SDL_Window* window);

 private:
  bool disturbed_ = true;
  ScreenPoint sdlPosition_;
  ScreenPoint position_;
};

}  // namespace twipkit
