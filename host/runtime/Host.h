// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <vector>

#include "twipkit/Export.h"
#include "twipkit/host/runtime/FocusManager.h"
#include "twipkit/host/runtime/Platform.h"
#include "twipkit/host/runtime/PointerDispatcher.h"
#include "twipkit/host/runtime/Scheduler.h"
#include "twipkit/host/runtime/ToolkitKeyIssuer.h"
#include "twipkit/host/widgets/EventLoop.h"
#include "twipkit/host/widgets/Services.h"
#include "twipkit/host/widgets/Window.h"

namespace twipkit {

// The toolkit's running instance: it owns the windows, the timers and the input
// dispatchers, and drives them over a platform. While it lives it answers the entry points
// of Services (its timers, its event loop, its platform's desktop); a host made while
// another lives stands in for it until it goes.
class TWIPKIT_API Host : public EventLoop, private ToolkitKey::Issuer {
 public:
  explicit Host(Platform& platform);
  ~Host() override;
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  Platform& GetPlatform() { return platform_; }
  Scheduler& Timers() { return scheduler_; }
  PointerDispatcher& Pointer() { return pointer_; }
  FocusManager& Focus() { return focus_; }

  // Creates a window with its children; it opens with Open.
  template <typename W, typename... Args>
  W& Create(Args&&... args) {
    auto window = std::make_unique<W>(std::forward<Args>(args)...);
    W& created = *window;
    windows_.push_back(std::move(window));
    return created;
  }
  // Runs Load, opens the window on the platform and shows it.
  void Open(Window& window);
  // Creates W with its children and opens it.
  template <typename W, typename... Args>
  W& CreateOpen(Args&&... args) {
    W& window = Create<W>(std::forward<Args>(args)...);
    Open(window);
    return window;
  }
  void Close(Window& window);
  bool AnyWindowShown() const;
  const std::vector<std::unique_ptr<Window>>& Windows() const { return windows_; }

  // Handles queued input and due timers, repaints what changed and presents it. Handlers
  // may call it again from inside; widgets they unload live until the outermost returns.
  void DoEvents() override;
  // Creates, opens and runs W until every window is closed; returns the exit status.
  template <typename W>
  int Run() {
    CreateOpen<W>();
    return RunLoop();
  }
  int RunLoop();

  // Fires the timers due at the platform's present time.
  void RunDueTimers();
  void Repaint();

  // Held while handlers run; widgets they unload are destroyed when the outermost ends.
  // Input that does not arrive through PumpEvents is dispatched inside one.
  class HandlerScope {
   public:
    explicit HandlerScope(Host& host);
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

   private:
    Host& host_;
  };

 private:
  Platform& platform_;
  Scheduler scheduler_;
  PointerDispatcher pointer_;
  FocusManager focus_;
  std::vector<std::unique_ptr<Window>> windows_;
  int32_t depth_ = 0;
  Services::Set previous_;
};

}  // namespace twipkit
