// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace twipkit {

class HeadlessHost;
class Window;
struct MonkeyEvent;

// What a monkey run shows of its window, printed after every event: each scroll bar's value
// and its thumb's place and size, every Change raised meanwhile, the cursor's confinement and
// a hash of the rendered frame. Two builds that behave alike print the same trace for a seed.
class MonkeyTrace {
 public:
  explicit MonkeyTrace(std::ostream& out) : out_(out) {}

  // Finds every scroll bar in the window and listens to its Change.
  void Watch(HeadlessHost& env, Window& window);
  // One line for the event, then one for each Change it raised.
  void Record(int64_t index, const MonkeyEvent& event);

 private:
  struct Bar {
    std::string name;
    std::function<std::string()> state;
  };

  template <typename BarType>
  void WatchBar(BarType& bar, const std::string& name);

  std::ostream& out_;
  HeadlessHost* env_ = nullptr;
  Window* window_ = nullptr;
  std::vector<Bar> bars_;
  std::vector<std::string> changes_;
};

}  // namespace twipkit
