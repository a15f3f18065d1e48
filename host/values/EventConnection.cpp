// SPDX-License-Identifier: MIT
#include "twipkit/host/values/EventConnection.h"

#include <atomic>

namespace twipkit {

EventConnection EventConnection::Next() {
  // Atomic, so connections made on two threads stay apart too; 64 bits never run out.
  static std::atomic<uint64_t> last{0};
  return EventConnection(++last);
}

}  // namespace twipkit
