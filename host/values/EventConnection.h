// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "twipkit/Export.h"

namespace twipkit {

template <typename... Args>
class Event;

// What Event::Connect hands back, to disconnect that handler with later. No two
// connections ever made are alike, whatever their events, so disconnecting one from an
// event it does not belong to, a second time, or a default-made one does nothing.
class TWIPKIT_API EventConnection {
 public:
  EventConnection() = default;

  bool operator==(const EventConnection&) const = default;
  // False for a default-made connection, and for what connecting nothing returned.
  explicit operator bool() const { return id_ != 0; }

 private:
  template <typename... Args>
  friend class Event;

  explicit EventConnection(uint64_t id) : id_(id) {}
  static EventConnection Next();

  uint64_t id_ = 0;
};

}  // namespace twipkit
