// SPDX-License-Identifier: MIT
#include "twipkit/fuzz/support/MonkeyEvent.h"

#include <array>
#include <cstdio>
#include <iterator>
#include <vector>

#include "twipkit/fuzz/support/FuzzBytes.h"
#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/widgets/Window.h"

namespace twipkit {
namespace {

constexpr std::array<int16_t, 3> kButtons = {button::kLeft, button::kRight, button::kMiddle};
constexpr int32_t kLastKey = static_cast<int32_t>(Key::kF4);
// The keys a fuzzer's byte picks from.
constexpr Key kStreamKeys[] = {Key::kBackspace, Key::kDelete, Key::kLeft, Key::kRight, Key::kUp,
                               Key::kDown,      Key::kHome,   Key::kEnd,  Key::kEnter, Key::kTab,
                               Key::kA,         Key::kC,      Key::kX,    Key::kV,     Key::kPageUp,
                               Key::kPageDown,  Key::kEscape, Key::kF4};

int32_t Between(std::mt19937_64& random, int32_t low, int32_t high) {
  return std::uniform_int_distribution<int32_t>(low, high)(random);
}

// Mostly short steps, so timers run in their own rhythm; now and then a long one.
int32_t Milliseconds(std::mt19937_64& random) {
  const int32_t roll = Between(random, 0, 99);
  if (roll < 60) return Between(random, 0, 20);
  if (roll < 95) return Between(random, 20, 400);
  return Between(random, 400, 3000);
}

// A 256th of a notch needs up to eight decimals, a turn up to three digits before them.
std::string ExactNotches(float notches) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.12g", static_cast<double>(notches));
  return text.data();
}

void Collect(Widget& widget, std::vector<const Widget*>& reachable) {
  for (const auto& child : widget.Children()) {
    if (child->TakesPointer() && !child->VisibleWindowPixelBounds().Empty()) {
      reachable.push_back(child.get());
    }
    Collect(*child, reachable);
  }
}

void MoveOnto(HeadlessHost& env, Window& window, int32_t which, int32_t where) {
  if (const auto point = MonkeyEvent::OntoPoint(window, which, where)) {
    env.MoveToWindow(window, static_cast<double>((*point)[0]), static_cast<double>((*point)[1]));
  }
}

}  // namespace

// Small controls are as likely targets as the window's empty space: a point on one of the
// widgets the pointer can reach now.
std::optional<std::array<int64_t, 2>> MonkeyEvent::OntoPoint(Window& window, int32_t which,
                                                             int32_t where) {
  std::vector<const Widget*> reachable;
  Collect(window, reachable);
  if (reachable.empty()) return std::nullopt;
  const PixelRect bounds =
      reachable[static_cast<size_t>(which) % reachable.size()]->VisibleWindowPixelBounds();
  const int64_t across = where % 1000;
  const int64_t down = where / 1000 % 1000;
  // Whole pixels: the division stays in integers.
  return std::array<int64_t, 2>{bounds.left + across * (bounds.right - bounds.left) / 1000,
                                bounds.top + down * (bounds.bottom - bounds.top) / 1000};
}

MonkeyEvent MonkeyEvent::Draw(std::mt19937_64& random) {
  const int32_t roll = Between(random, 0, 99);
  if (roll < 18) return {Kind::kMoveTo, Between(random, -60, 660), Between(random, -60, 400)};
  if (roll < 30) return {Kind::kMoveOnto, Between(random, 0, 9999), Between(random, 0, 999999)};
  if (roll < 45) return {Kind::kMoveBy, Between(random, -300, 300), Between(random, -300, 300)};
  if (roll < 58) return {Kind::kPress, kButtons[Between(random, 0, 2)], 0};
  if (roll < 71) return {Kind::kRelease, kButtons[Between(random, 0, 2)], 0};
  if (roll < 86) return {Kind::kAdvance, Milliseconds(random), 0};
  if (roll < 92) return {Kind::kKey, Between(random, 1, kLastKey), Between(random, 0, 7)};
  // Quarter notches.
  if (roll < 95) return {Kind::kWheel, Between(random, -12, 12) * 64, 0};
  if (roll < 99) return {Kind::kType, Between(random, 0, 255), 0};
  return {Kind::kResize, Between(random, 0, 12000), Between(random, 0, 8000)};
}

// The arguments are read in the order they are written, as a braced list guarantees: the
// input a fuzzer built with one compiler found means the same to a monkey built with another.
MonkeyEvent MonkeyEvent::Read(fuzz::FuzzBytes& bytes) {
  switch (bytes.Next() % 8) {
    case 0:
      return {Kind::kMoveTo, bytes.Next() * 3 - 100, bytes.Next() * 2 - 100};
    case 1:
      return {Kind::kMoveBy, bytes.NextSigned16() % 300, bytes.NextSigned16() % 300};
    case 2:
      return {Kind::kPress, kButtons[bytes.Next() % kButtons.size()], 0};
    case 3:
      return {Kind::kRelease, kButtons[bytes.Next() % kButtons.size()], 0};
    case 4:
      return {Kind::kAdvance, bytes.Next() * 4, 0};
    case 5:
      return {Kind::kKey, static_cast<int32_t>(kStreamKeys[bytes.Next() % std::size(kStreamKeys)]),
              bytes.Next() % 8};
    case 6:
      return {Kind::kType, bytes.Next(), 0};
    default:
      // Up to 128 notches either way, in parts of a notch as fine-grained wheels give them.
      return {Kind::kWheel, bytes.NextSigned16(), 0};
  }
}

void MonkeyEvent::Apply(HeadlessHost& env, Window& window) const {
  switch (kind) {
    case Kind::kMoveTo:
      env.MoveToWindow(window, a, b);
      break;
    case Kind::kMoveOnto:
      MoveOnto(env, window, a, b);
      break;
    case Kind::kMoveBy:
      env.MoveBy(a, b);
      break;
    case Kind::kPress:
      env.Press(static_cast<int16_t>(a));
      break;
    case Kind::kRelease:
      env.Release(static_cast<int16_t>(a));
      break;
    case Kind::kAdvance:
      env.Advance(a);
      break;
    case Kind::kKey:
      env.Key(static_cast<Key>(a), static_cast<int16_t>(b));
      break;
    case Kind::kWheel:
      env.Wheel(Notches());
      break;
    case Kind::kType:
      env.Type(std::string(1, static_cast<char>(a)));
      break;
    case Kind::kResize:
      // The user resizes with the pointer on the window's frame, which a confinement
      // inside the window keeps out of reach.
      if (env.Platform().Clip() != env.Platform().Desktop()) break;
      window.Move(window.Left(), window.Top(), static_cast<float>(a), static_cast<float>(b));
      break;
  }
}

std::string MonkeyEvent::Describe() const {
  const std::string pair = std::to_string(a) + "," + std::to_string(b);
  switch (kind) {
    case Kind::kMoveTo:
      return "move-to " + pair;
    case Kind::kMoveOnto:
      return "move-onto " + pair;
    case Kind::kMoveBy:
      return "move-by " + pair;
    case Kind::kPress:
      return "press " + std::to_string(a);
    case Kind::kRelease:
      return "release " + std::to_string(a);
    case Kind::kAdvance:
      return "advance " + std::to_string(a) + " ms";
    case Kind::kKey:
      return "key " + pair;
    case Kind::kWheel:
      return "wheel " + ExactNotches(Notches()) + " notches";
    case Kind::kType:
      return "type byte " + std::to_string(a);
    case Kind::kResize:
      return "resize " + pair;
  }
  return "?";
}

}  // namespace twipkit
