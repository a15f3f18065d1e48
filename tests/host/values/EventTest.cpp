// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "twipkit/host/values/Event.h"

namespace twipkit {
namespace {

// Checks how an event keeps, calls and drops its handlers. Connecting yields a connection that
// later serves to disconnect, and a raise calls the handlers in the order they were connected,
// passing on the same references. The harder cases change the event from inside one of its own
// handlers: by connecting, disconnecting, raising again, throwing or destroying it. Most of them
// compare a log of calls, and this type stands in where a member function is the handler.
struct Owner {
  void Doubled(int& value) {
    value *= 2;
    seen.push_back(value);
  }
  std::vector<int> seen;
};

// The value goes 4, 5, 10, 7: each handler sees what the one before it wrote, and any other order
// would give a different result.
TEST(EventTest, HandlersRunInTheirOrderAndShareReferenceArguments) {
  Event<int&> event;
  Owner owner;
  event.Connect([](int& value) { value += 1; });
  event.Connect(&owner, &Owner::Doubled);
  event += [](int& value) { value -= 3; };
  int value = 4;
  event.Raise(value);
  EXPECT_EQ(owner.seen, std::vector<int>{10});
  EXPECT_EQ(value, 7);
}

TEST(EventTest, ADisconnectionRemovesItsOwnHandlerOnly) {
  Event<int&> event;
  Event<int&> other;
  Owner owner;
  std::vector<std::string> calls;
  const EventConnection first = event.Connect([&](int&) { calls.push_back("first"); });
  const EventConnection member = event.Connect(&owner, &Owner::Doubled);
  const EventConnection last = event += [&](int&) { calls.push_back("last"); };
  // A connection of a second event, used below to show that an event tells its own connections
  // from another's.
  const EventConnection elsewhere = other.Connect([](int&) {});
  EXPECT_TRUE(first && member && last && elsewhere);
  EXPECT_FALSE(first == member);

  event.Disconnect(member);
  // Disconnecting again, nothing, or another event's handler changes nothing.
  for (const EventConnection stray : {member, EventConnection(), elsewhere})
    event.Disconnect(stray);
  int value = 1;
  event.Raise(value);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "last"}));
  // The log holds lambdas alone, so this is what shows that the member handler was not called.
  EXPECT_TRUE(owner.seen.empty());
  EXPECT_TRUE(other.Connected());

  event.Disconnect(first);
  event.Disconnect(last);
  EXPECT_FALSE(event.Connected());
  event.Raise(value);
  EXPECT_EQ(calls.size(), 2u);
}

// An empty function, a null object and a null member pointer each yield a connection that tests
// false, and none of them leaves a handler that a raise would try to call.
TEST(EventTest, NothingToCallIsNotConnected) {
  Event<int&> event;
  Owner owner;
  EXPECT_FALSE(event.Connect(Event<int&>::Handler()));
  EXPECT_FALSE(event.Connect(static_cast<Owner*>(nullptr), &Owner::Doubled));
  EXPECT_FALSE(event.Connect(&owner, static_cast<void (Owner::*)(int&)>(nullptr)));
  EXPECT_FALSE(event.Connected());
  int value = 1;
  EXPECT_NO_THROW(event.Raise(value));
  EXPECT_EQ(value, 1);
}

// Handlers A, B and C, connected in that order, that log their names as they are called;
// B also does what a case says on its first call.
struct ThreeHandlers {
  // The handlers capture this, so the object must stay where it was built.
  explicit ThreeHandlers(std::function<void(ThreeHandlers&)> firstCallOfB)
      : act(std::move(firstCallOfB)) {
    a = Logging("A");
    b = event.Connect([this] {
      calls.push_back("B");
      // The flag is set before act runs. A case whose act raises the event comes back into B, and
      // would recurse without end if the flag were still false.
      if (!std::exchange(bActed, true)) act(*this);
    });
    c = Logging("C");
  }
  EventConnection Logging(std::string name) {
    return event.Connect([this, name = std::move(name)] { calls.push_back(name); });
  }
  std::vector<std::string> RaiseAndLog() {
    // Starts a fresh log, so the second raise shows only the lasting effect of what B did.
    calls.clear();
    event.Raise();
    return calls;
  }

  std::function<void(ThreeHandlers&)> act;
  bool bActed = false;
  Event<> event;
  std::vector<std::string> calls;
  // d stays empty until a case connects a fourth handler.
  EventConnection a, b, c, d;
};

// A disconnection counts at once, for the raises under way too. A new connection is left out of
// the raise that was running when it was made, but is called by raises begun later, nested ones
// included.
TEST(EventTest, HandlersConnectAndDisconnectWhileTheEventIsRaised) {
  using Log = std::vector<std::string>;
  struct Case {
    const char* what;
    std::function<void(ThreeHandlers&)> act;
    Log first, second;
  } cases[] = {
      {"B disconnects itself",
       [](auto& t) { t.event.Disconnect(t.b); },
       {"A", "B", "C"},
       {"A", "C"}},
      {"B disconnects the next one",
       [](auto& t) { t.event.Disconnect(t.c); },
       {"A", "B"},
       {"A", "B"}},
      {"B disconnects the one called before it",
       [](auto& t) { t.event.Disconnect(t.a); },
       {"A", "B", "C"},
       {"B", "C"}},
      {"B connects D",
       [](auto& t) { t.d = t.Logging("D"); },
       {"A", "B", "C"},
       {"A", "B", "C", "D"}},
      {"B connects D and disconnects it",
       [](auto& t) { t.event.Disconnect(t.d = t.Logging("D")); },
       {"A", "B", "C"},
       {"A", "B", "C"}},
      {"B raises the event again",
       [](auto& t) { t.event.Raise(); },
       {"A", "B", "A", "B", "C", "C"},
       {"A", "B", "C"}},
      {"B connects D, then raises again",
       [](auto& t) {
         t.d = t.Logging("D");
         // The nested raise begins after D was connected and logs A, B, C, D. The outer one then
         // goes on with C and leaves D out.
         t.event.Raise();
       },
       {"A", "B", "A", "B", "C", "D", "C"},
       {"A", "B", "C", "D"}},
      {"B raises again after disconnecting C",
       [](auto& t) {
         t.event.Disconnect(t.c);
         // The nested raise logs A and B, and the outer one finds C gone as well, so C is not
         // called at all.
         t.event.Raise();
       },
       {"A", "B", "A", "B"},
       {"A", "B"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    ThreeHandlers handlers(test.act);
    EXPECT_EQ(handlers.RaiseAndLog(), test.first);
    EXPECT_EQ(handlers.RaiseAndLog(), test.second);
  }
}

// The exception passes out of Raise, so C is not reached the first time. B's disconnection still
// holds, and the next raise runs as usual over A and C.
TEST(EventTest, AHandlerThatThrowsLeavesTheEventWhole) {
  ThreeHandlers handlers([](ThreeHandlers& t) {
    t.event.Disconnect(t.b);
    throw std::runtime_error("handler failed");
  });
  EXPECT_THROW(handlers.event.Raise(), std::runtime_error);
  EXPECT_EQ(handlers.RaiseAndLog(), (std::vector<std::string>{"A", "C"}));
}

// A handler may destroy the event it is called by, from a raise nested in another too: the
// raises end there, and the handler still has what it captured.
TEST(EventTest, AHandlerMayDestroyTheEvent) {
  auto event = std::make_unique<Event<>>();
  std::vector<std::string> calls;
  const std::string note(64, 'n');  // long enough to live on the heap
  int depth = 0;
  // note is captured by value: the copy lives in the handler itself, which the event holds.
  event->Connect([&, note] {
    if (depth++ == 0) {
      event->Raise();
      // Back from the nested raise the event is gone, so this call must leave without touching it.
      return;
    }
    event.reset();
    // Reads the captured copy after the event is destroyed, so the running handler has to outlive
    // it.
    calls.push_back(note);
  });
  event->Connect([&] { calls.push_back("after"); });
  event->Raise();
  EXPECT_EQ(event, nullptr);
  // One note and no "after": neither the nested raise nor the outer one went on to the second
  // handler.
  EXPECT_EQ(calls, std::vector<std::string>{note});
}

}  // namespace
}  // namespace twipkit
