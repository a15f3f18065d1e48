// SPDX-License-Identifier: MIT
#include "twipkit/host/sdl/ShowDeadline.h"

#include <utility>

#include "twipkit/host/sdl/UnshownWindow.h"

namespace twipkit {

// Keeps the limit on a watcher thread, which waits until Met sets isMet_ under the mutex or time
// runs out, and then ends the program. The thread is the last member, so it starts once the others
// exist.
ShowDeadline::ShowDeadline(std::chrono::milliseconds limit, std::string reason)
    : reason_(std::move(reason)), watcher_(&ShowDeadline::Watch, this, limit) {}

ShowDeadline::~ShowDeadline() {
  // Must come before join, which would otherwise wait out the limit and let the watcher end the
  // program.
  Met();
  watcher_.join();
}

void ShowDeadline::Met() {
  {
    const std::lock_guard lock(mutex_);
    isMet_ = true;
  }
  met_.notify_one();
}

void ShowDeadline::Watch(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  if (!met_.wait_for(lock, limit, [this] { return isMet_; })) unshown_window::End(reason_);
}

}  // namespace twipkit
