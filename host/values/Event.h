#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace twipkit {

// An event that owners connect to and a control raises synchronously. Arguments declared
// as references reach every handler by reference, so a handler may assign to them.
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void Connect(Handler handler) {
    handlers_->push_back(std::make_shared<Handler>(std::move(handler)));
  }
  // Connects a member handler of owner, which must outlive the event's raises.
  template <typename Owner>
  void Connect(Owner* owner, void (Owner::*handler)(Args...)) {
    Connect([owner, handler](Args... args) { (owner->*handler)(std::forward<Args>(args)...); });
  }
  void operator+=(Handler handler) { Connect(std::move(handler)); }
  bool Connected() const { return !handlers_->empty(); }

  // Handlers connected while the event is being raised wait for the next raise; the list
  // is copied so a handler may connect others or destroy the owner's state safely.
  void Raise(Args... args) const {
    const auto snapshot = *handlers_;
    for (const auto& handler : snapshot) (*handler)(args...);
  }

 private:
  std::shared_ptr<std::vector<std::shared_ptr<Handler>>> handlers_ =
      std::make_shared<std::vector<std::shared_ptr<Handler>>>();
};

}  // namespace twipkit
