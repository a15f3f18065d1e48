// SPDX-License-Identifier: MIT
// Raising an event allocates nothing. This executable replaces the global operator new to
// count the allocations made while a test asks, so it runs apart from the other suites.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>

#include "twipkit/host/values/Event.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<int64_t> allocations{0};

}  // namespace

// The array and nothrow forms call this one; the aligned forms are never needed here.
void* operator new(std::size_t size) {
  if (counting) ++allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace twipkit {
namespace {

template <typename Body>
int64_t AllocationsDuring(Body&& body) {
  allocations = 0;
  counting = true;
  body();
  counting = false;
  return allocations;
}

struct Owner {
  void Pointer(int16_t& button, int16_t&, float& x, float&) {
    button = 1;
    x += 1.0f;
  }
};

TEST(EventAllocationTest, TheCountSeesWhatConnectingAllocates) {
  Event<> event;
  EXPECT_GT(AllocationsDuring([&] { event.Connect([] {}); }), 0);
}

TEST(EventAllocationTest, RaisingAllocatesNothing) {
  // What the widgets' events carry: a pointer event's four references, a bar's value, none.
  Event<int16_t&, int16_t&, float&, float&> pointer;
  Event<int32_t&> change;
  Event<> timer;
  Owner owner;
  pointer.Connect(&owner, &Owner::Pointer);
  pointer.Connect([big = std::string(100, 'b')](int16_t&, int16_t& shift, float&, float&) {
    shift = static_cast<int16_t>(big.size());
  });
  change.Connect([](int32_t& value) { value += 2; });
  change.Connect([](int32_t& value) { --value; });
  int32_t ticks = 0;
  timer += [&ticks] { ++ticks; };
  int16_t button = 0;
  int16_t shift = 0;
  float x = 0.0f;
  float y = 0.0f;
  int32_t value = 0;
  EXPECT_EQ(AllocationsDuring([&] {
              for (int i = 0; i < 100; ++i) {
                pointer.Raise(button, shift, x, y);
                change.Raise(value);
                timer.Raise();
              }
            }),
            0);
  EXPECT_EQ(x, 100.0f);
  EXPECT_EQ(shift, 100);
  EXPECT_EQ(value, 100);
  EXPECT_EQ(ticks, 100);
}

// Disconnecting frees a handler and allocates nothing either, during a raise or between.
TEST(EventAllocationTest, RaisesAroundDisconnectionsAllocateNothing) {
  Event<> event;
  EventConnection self;
  int32_t calls = 0;
  self = event.Connect([&] {
    ++calls;
    event.Disconnect(self);
  });
  const EventConnection other = event.Connect([&] { ++calls; });
  event.Connect([&] { ++calls; });
  EXPECT_EQ(AllocationsDuring([&] {
              event.Raise();
              event.Raise();
              event.Disconnect(other);
              event.Raise();
            }),
            0);
  EXPECT_EQ(calls, 3 + 2 + 1);
}

}  // namespace
}  // namespace twipkit
