// SPDX-License-Identifier: MIT
#include "XMonkey.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>
#include <thread>

namespace twipkit::xmonkey {
namespace {

// Long enough for a busy program to hear of a release, short against a user giving up.
constexpr std::chrono::milliseconds kPatience{1000};
constexpr std::size_t kTracedActions = 40;
constexpr unsigned kWheelAway = 4;
constexpr unsigned kWheelToward = 5;

std::string Text(const char* format, auto... values) {
  char text[256];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

Rect ClientOnScreen(Display* display, ::Window window) {
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, window, &attributes);
  Point origin;
  ::Window child = 0;
  XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &origin.x, &origin.y,
                        &child);
  return {origin.x, origin.y, attributes.width, attributes.height};
}

}  // namespace

// Weighted toward what has held the pointer: drags started on a track with a fast move,
// the wheel after them, buttons pressed while another client takes the pointer away.
const std::vector<XMonkey::GestureKind> XMonkey::kGestures = {
    {"drag", 16, &XMonkey::TrackDrag},    {"flick", 10, &XMonkey::Flick},
    {"box", 6, &XMonkey::BoxHold},        {"jump", 10, &XMonkey::Jump},
    {"slide", 12, &XMonkey::Slide},       {"press", 8, &XMonkey::PressOne},
    {"release", 8, &XMonkey::ReleaseOne}, {"wheel", 6, &XMonkey::Turn},
    {"steal", 10, &XMonkey::Steal},       {"focus", 3, &XMonkey::SwitchFocus},
    {"grab", 3, &XMonkey::SwitchGrab},    {"rest", 5, &XMonkey::Rest},
};

XMonkey::XMonkey(const Setup& setup, OtherClient& other)
    : display_(setup.display),
      layout_(*setup.layout),
      window_(setup.window),
      seed_(setup.seed),
      watch_(*setup.watch),
      other_(other),
      random_(setup.seed),
      pointer_(setup.display),
      screen_{0, 0, DisplayWidth(display_, DefaultScreen(display_)),
              DisplayHeight(display_, DefaultScreen(display_))},
      client_(ClientOnScreen(display_, window_)),
      freedom_(pointer_, screen_),
      trace_(kTracedActions) {
  for (const GestureKind& kind : kGestures) weights_.push_back(kind.weight);
}

bool XMonkey::Weigh(std::string_view name, int weight) {
  for (std::size_t kind = 0; kind < kGestures.size(); ++kind) {
    if (name == kGestures[kind].name) {
      weights_[kind] = weight;
      return true;
    }
  }
  return false;
}

bool XMonkey::AnyWeight() const {
  return std::any_of(weights_.begin(), weights_.end(), [](int weight) { return weight > 0; });
}

int XMonkey::Run(long actions, std::chrono::duration<double> limit) {
  start_ = std::chrono::steady_clock::now();
  while (action_ < actions && std::chrono::steady_clock::now() - start_ < limit) {
    ++action_;
    Act();
    if (Failed(watch_.Trouble())) return 1;
    if (CheckDue() && Trapped()) return 1;
  }
  LetGo();
  if (Failed(watch_.Trouble()) || (CheckDue() && Trapped())) return 1;
  const double seconds = Seconds();
  std::printf(
      "xmonkey %s, seed %llu: %ld actions, %ld releases checked (%.2f tries each, the longest "
      "%.0f ms), %.1f s, %.0f actions/s\n",
      layout_.name, static_cast<unsigned long long>(seed_), action_, checked_,
      checked_ > 0 ? static_cast<double>(tries_) / static_cast<double>(checked_) : 0.0,
      slowest_.count() * 1000.0, seconds, static_cast<double>(action_) / seconds);
  return 0;
}

void XMonkey::Act() {
  const GestureKind& kind = kGestures[static_cast<std::size_t>(random_.Weighted(weights_))];
  trace_.Begin(action_, Seconds(), kind.name);
  (this->*kind.act)();
  pointer_.Sync();
  other_.Drain();
}

// A press beside the thumb and at once one to three large moves along the track, the
// first of which starts the drag, perhaps one far away or the wheel while it is held;
// mostly released.
void XMonkey::TrackDrag() {
  const unsigned button = PickButton(85, 8, 7);
  const Bar& bar = PressOnTrack(button);
  if (random_.Chance(30)) Pause(random_.Between(1, 20));
  const int moves = random_.Between(1, 3);
  for (int move = 0; move < moves; ++move) {
    const int across = random_.Chance(30) ? random_.Between(-60, 60) : 0;
    MoveAlong(bar, LargeDistance(), across);
  }
  if (random_.Chance(15)) MoveTo(AnywhereOnScreen());
  if (random_.Chance(20)) Wheel(random_.Between(1, 10));
  if (random_.Chance(80)) Release(button);
}

// A drag of one fast move, often past the track's end, released at once, then the wheel
// turned without moving.
void XMonkey::Flick() {
  const Bar& bar = PressOnTrack(1);
  MoveAlong(bar, LargeDistance(), 0);
  Release(1);
  Wheel(random_.Between(1, 40));
}

// An arrow box held for a moment or long enough to repeat, perhaps left by a fast move.
void XMonkey::BoxHold() {
  const Bar& bar = PickBar();
  MoveTo(PointIn(random_.Chance(50) ? bar.LowBox() : bar.HighBox()));
  const unsigned button = PickButton(80, 10, 10);
  if (!pointer_.Holds(button)) Press(button);
  Pause(random_.Chance(50) ? random_.Between(1, 20) : random_.Between(20, 300));
  if (random_.Chance(40)) MoveAlong(bar, LargeDistance(), 0);
  if (random_.Chance(80)) Release(button);
}

void XMonkey::Jump() { MoveTo(AnyTarget()); }

void XMonkey::Slide() {
  constexpr std::array kReaches = {8, 120, 2000};
  const int reach = kReaches[static_cast<std::size_t>(random_.Weighted(std::array{40, 35, 25}))];
  int dx = random_.Between(-reach, reach);
  int dy = random_.Between(-reach, reach);
  // Often straight along one axis, as along a track.
  if (random_.Chance(40)) (random_.Chance(50) ? dx : dy) = 0;
  MoveBy(dx, dy);
}

void XMonkey::PressOne() {
  const unsigned button = PickButton(50, 25, 25);
  pointer_.Holds(button) ? Release(button) : Press(button);
}

// A held button goes up; with none held, one is clicked.
void XMonkey::ReleaseOne() {
  for (unsigned button = 1; button <= 3; ++button) {
    if (pointer_.Holds(button) && random_.Chance(70)) return Release(button);
  }
  for (unsigned button = 1; button <= 3; ++button) {
    if (pointer_.Holds(button)) return Release(button);
  }
  const unsigned button = PickButton(50, 25, 25);
  Press(button);
  Release(button);
}

void XMonkey::Turn() {
  if (random_.Chance(30)) MoveTo(AnyTarget());
  Wheel(random_.Chance(60) ? random_.Between(1, 3) : random_.Between(4, 40));
}

// A button pressed on the window, then another client grabs the pointer or takes the focus,
// and the button goes up, often somewhere else, before the other client lets go.
void XMonkey::Steal() {
  const unsigned button = PickButton(30, 35, 35);
  if (random_.Chance(60)) MoveTo(random_.Chance(60) ? PointIn(PickBar().Track()) : AnyTarget());
  if (!pointer_.Holds(button)) Press(button);
  if (random_.Chance(50)) {
    const int across = random_.Between(-30, 30);
    MoveBy(across, LargeDistance());
  }
  const bool by_grab = random_.Chance(50);
  by_grab ? Grab() : TakeFocus();
  if (random_.Chance(50)) MoveTo(random_.Chance(50) ? AnywhereOnScreen() : AnyTarget());
  if (random_.Chance(30)) PressOne();
  if (random_.Chance(85) && pointer_.Holds(button)) Release(button);
  if (random_.Chance(40)) {
    const int dx = random_.Between(-200, 200);
    MoveBy(dx, random_.Between(-200, 200));
  }
  if (by_grab) {
    Ungrab();
  } else if (random_.Chance(70)) {
    GiveFocusBack();
  }
  if (random_.Chance(50)) MoveTo(AnyTarget());
}

void XMonkey::SwitchFocus() { focus_taken_ ? GiveFocusBack() : TakeFocus(); }

void XMonkey::SwitchGrab() { grab_asked_ ? Ungrab() : Grab(); }

// Most pauses are shorter than a tick of the program's 1/64 s timers; some let several
// ticks go by.
void XMonkey::Rest() {
  Pause(random_.Chance(75) ? random_.Between(1, 16) : random_.Between(30, 300));
}

void XMonkey::MoveTo(Point point) {
  trace_.Step(Text("to %d,%d", point.x, point.y));
  pointer_.MoveTo({client_.left + point.x, client_.top + point.y});
}

void XMonkey::MoveBy(int dx, int dy) {
  trace_.Step(Text("by %+d,%+d", dx, dy));
  pointer_.MoveBy(dx, dy);
}

void XMonkey::Press(unsigned button) {
  trace_.Step(Text("press %u", button));
  pointer_.Press(button);
}

void XMonkey::Release(unsigned button) {
  trace_.Step(Text("release %u", button));
  pointer_.Release(button);
  released_ = true;
}

void XMonkey::Wheel(int notches) {
  const unsigned button = random_.Chance(50) ? kWheelAway : kWheelToward;
  trace_.Step(Text("wheel %u x%d", button, notches));
  for (int notch = 0; notch < notches; ++notch) pointer_.Click(button);
}

void XMonkey::Pause(int milliseconds) {
  trace_.Step(Text("wait %d ms", milliseconds));
  pointer_.Sync();
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void XMonkey::Grab() {
  pointer_.Sync();
  trace_.Step(other_.Grab() ? "other grabs" : "other's grab refused");
  grab_asked_ = true;
}

// A release while the other client held the pointer was not the program's to hear: the
// check comes once the grab is over.
void XMonkey::Ungrab() {
  trace_.Step("other ungrabs");
  pointer_.Sync();
  other_.Ungrab();
  grab_asked_ = false;
  released_ = true;
}

void XMonkey::TakeFocus() {
  trace_.Step("other takes focus");
  pointer_.Sync();
  other_.TakeFocus();
  focus_taken_ = true;
}

void XMonkey::GiveFocusBack() {
  trace_.Step("focus back");
  pointer_.Sync();
  other_.GiveFocusTo(window_);
  focus_taken_ = false;
}

const Bar& XMonkey::PressOnTrack(unsigned button) {
  const Bar& bar = PickBar();
  MoveTo(PointIn(bar.Track()));
  if (!pointer_.Holds(button)) Press(button);
  return bar;
}

void XMonkey::MoveAlong(const Bar& bar, int along, int across) {
  bar.vertical ? MoveBy(across, along) : MoveBy(along, across);
}

const Bar& XMonkey::PickBar() {
  std::vector<int> weights;
  for (const Bar& bar : layout_.bars) weights.push_back(bar.weight);
  return layout_.bars[static_cast<std::size_t>(random_.Weighted(weights))];
}

Point XMonkey::PointIn(const Rect& rect) {
  return {rect.left + random_.Under(rect.width), rect.top + random_.Under(rect.height)};
}

Point XMonkey::AnywhereOnScreen() {
  return {screen_.left - client_.left + random_.Under(screen_.width),
          screen_.top - client_.top + random_.Under(screen_.height)};
}

// Somewhere in the window, on a bar, on one of its spots or anywhere on the screen.
Point XMonkey::AnyTarget() {
  switch (random_.Weighted(std::array{40, 25, 10, 25})) {
    case 0:
      return PointIn({0, 0, client_.width, client_.height});
    case 1:
      return PointIn(PickBar().rect);
    case 2:
      return PointIn(layout_.spots[static_cast<std::size_t>(
          random_.Under(static_cast<int>(layout_.spots.size())))]);
    default:
      return AnywhereOnScreen();
  }
}

// Along a track: mostly past its end at once, as a flick of the mouse.
int XMonkey::LargeDistance() { return random_.Sign() * random_.Between(30, 400); }

unsigned XMonkey::PickButton(int first, int middle, int right) {
  return static_cast<unsigned>(random_.Weighted(std::array{first, middle, right})) + 1;
}

bool XMonkey::CheckDue() const { return released_ && !pointer_.HoldsAny() && !grab_asked_; }

bool XMonkey::Failed(const std::string& what) {
  if (what.empty()) return false;
  std::cout << "xmonkey " << layout_.name << ", seed " << seed_ << ", action " << action_ << " at "
            << Seconds() << " s: " << what << "\nthe last actions (window pixels):\n";
  trace_.Print(std::cout);
  std::cout << "the same actions again: tests/e2e/real-monkey.sh --window " << layout_.name
            << " --seed " << seed_ << " --actions " << action_ << std::endl;
  return true;
}

// The check after a release, counted; a failure is reported with the trace.
bool XMonkey::Trapped() {
  released_ = false;
  ++checked_;
  const auto begun = std::chrono::steady_clock::now();
  const bool free = freedom_.Check(kPatience);
  slowest_ =
      std::max(slowest_, std::chrono::duration<double>(std::chrono::steady_clock::now() - begun));
  tries_ += freedom_.Tries();
  if (free) trace_.Step(Text("free at try %d", freedom_.Tries()));
  return !free && Failed(TrapReport());
}

// Where the pointer is held and what frees it: small moves free a drag that lets go only
// after a move along its track, a click of a button the program wrongly believes held
// frees a drag that button kept alive, nothing frees one the program can no longer end.
std::string XMonkey::TrapReport() {
  const Point stuck = freedom_.Stuck();
  std::string what = Text("TRAP: %s out of reach, stopped at %d,%d, %d tries in %lld ms; ",
                          freedom_.Missed(), stuck.x - client_.left, stuck.y - client_.top,
                          freedom_.Tries(), static_cast<long long>(kPatience.count()));
  what += Text("the server reports buttons 0x%x held; ", pointer_.ServerButtons());
  const Rect box = freedom_.HeldBox();
  if (box == screen_) return what + "free again once moves measured the box";
  what += Text("held in %dx%d px at %d,%d; ", box.width, box.height, box.left - client_.left,
               box.top - client_.top);
  const int walked = freedom_.WalkedUntilFree();
  if (walked >= 0) return what + Text("freed after %d px of small moves", walked);
  const unsigned click = freedom_.FreeingClick();
  if (click != 0)
    return what + Text("small moves did not free it, a click of button %u did", click);
  return what + "neither small moves nor clicks of buttons 3, 2, 1 freed it";
}

// Ends the run as a user would: buttons up, the other client's hold given back.
void XMonkey::LetGo() {
  trace_.Begin(action_ + 1, Seconds(), "let go");
  for (unsigned button = 1; button <= 3; ++button) {
    if (pointer_.Holds(button)) Release(button);
  }
  if (grab_asked_) Ungrab();
  if (focus_taken_) GiveFocusBack();
  released_ = true;
  pointer_.Sync();
  other_.Drain();
}

double XMonkey::Seconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace twipkit::xmonkey
