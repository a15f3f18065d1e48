// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "twipkit/host/values/EventConnection.h"

namespace twipkit {

// An event that owners connect to and a control raises synchronously. Arguments declared
// as references reach every handler by reference, so a handler may assign to them.
//
// A raise calls the handlers in the order they were connected. While it runs, a handler
// may connect and disconnect handlers, itself included, and raise the event again:
// - a handler disconnected before its turn is not called; the one running finishes;
// - a handler connected during a raise is left out of it, and called by every raise that
//   begins after its connection (one nested in the raise too);
// - a handler may destroy the event, or its owner: the raise then ends with that handler,
//   which may still use what it captured.
// Raising allocates nothing: handlers are stored as they connect, and a raise only walks
// them.
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  ~Event();
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // An empty handler is not connected, and its connection disconnects nothing.
  EventConnection Connect(Handler handler) {
    if (!handler) return {};
    slots_.push_back(std::make_unique<Slot>(EventConnection::Next(), std::move(handler)));
    return slots_.back()->connection;
  }
  // Connects a member handler of owner, which must outlive the event's raises or
  // disconnect first. A null owner or handler is not connected.
  template <typename Owner>
  EventConnection Connect(Owner* owner, void (Owner::*handler)(Args...)) {
    if (owner == nullptr || handler == nullptr) return {};
    return Connect(
        [owner, handler](Args... args) { (owner->*handler)(std::forward<Args>(args)...); });
  }
  EventConnection operator+=(Handler handler) { return Connect(std::move(handler)); }

  void Disconnect(EventConnection connection);
  bool Connected() const;

  void Raise(Args... args) const;

 private:
  struct Slot {
    Slot(EventConnection made, Handler called) : connection(made), handler(std::move(called)) {}
    EventConnection connection;  // empty once disconnected during a raise
    Handler handler;
  };
  // A raise under way, on the raiser's stack; the innermost is the event's raising_.
  class Raising;

  void EndRaise(Raising* outer) const;

  // Each handler stays where it was stored while raises run, whatever is connected.
  mutable std::vector<std::unique_ptr<Slot>> slots_;
  mutable Raising* raising_ = nullptr;
  // Whether a raise left disconnected slots behind to be removed.
  mutable bool sweep_ = false;
};

template <typename... Args>
class Event<Args...>::Raising {
 public:
  explicit Raising(const Event& event) : event_(&event), outer_(event.raising_) {
    event.raising_ = this;
  }
  ~Raising() {
    if (event_ != nullptr) event_->EndRaise(outer_);
  }
  Raising(const Raising&) = delete;
  Raising& operator=(const Raising&) = delete;

  bool EventGone() const { return event_ == nullptr; }

 private:
  friend Event;

  const Event* event_;
  Raising* outer_;
  // The handlers of an event destroyed by one of them, kept by the outermost raise until
  // the handlers still running have returned.
  std::vector<std::unique_ptr<Slot>> orphans_;
};

template <typename... Args>
Event<Args...>::~Event() {
  if (raising_ == nullptr) return;
  Raising* outermost = raising_;
  for (Raising* raising = raising_; raising != nullptr; raising = raising->outer_) {
    raising->event_ = nullptr;
    outermost = raising;
  }
  outermost->orphans_ = std::move(slots_);
}

template <typename... Args>
void Event<Args...>::Disconnect(EventConnection connection) {
  if (!connection) return;
  const auto found = std::find_if(slots_.begin(), slots_.end(), [connection](const auto& slot) {
    return slot->connection == connection;
  });
  if (found == slots_.end()) return;
  if (raising_ == nullptr) {
    slots_.erase(found);
    return;
  }
  // Its handler may be the one running: it is removed once the outermost raise ends.
  (*found)->connection = {};
  sweep_ = true;
}

template <typename... Args>
bool Event<Args...>::Connected() const {
  return std::any_of(slots_.begin(), slots_.end(),
                     [](const auto& slot) { return static_cast<bool>(slot->connection); });
}

template <typename... Args>
void Event<Args...>::Raise(Args... args) const {
  Raising raising(*this);
  // Handlers connected from here on are appended past the end.
  const size_t count = slots_.size();
  for (size_t index = 0; index < count; ++index) {
    Slot& slot = *slots_[index];
    if (!slot.connection) continue;
    slot.handler(args...);
    if (raising.EventGone()) return;
  }
}

template <typename... Args>
void Event<Args...>::EndRaise(Raising* outer) const {
  raising_ = outer;
  if (outer != nullptr || !sweep_) return;
  sweep_ = false;
  std::erase_if(slots_, [](const auto& slot) { return !slot->connection; });
}

}  // namespace twipkit
