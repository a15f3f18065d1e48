// SPDX-License-Identifier: MIT
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FakePointer.h"
#include "Geometry.h"
#include "MonkeyRandom.h"
#include "MonkeyTrace.h"
#include "OtherClient.h"
#include "PointerFreedom.h"
#include "ProgramWatch.h"
#include "WindowLayout.h"

namespace twipkit::xmonkey {

// Seeded random input on a real window through XTEST, weighted toward what can leave the
// pointer held: fast large moves, presses of every button on the bars and elsewhere, the
// wheel, another client taking the focus or grabbing the pointer while buttons are down,
// pauses. The actions depend on the seed alone, never on what the program does. After an
// action whose releases leave no button held, the pointer must reach every corner of the
// screen; the program must keep running and write nothing to stderr.
class XMonkey {
 public:
  struct Setup {
    Display* display;
    const WindowLayout* layout;
    ::Window window;
    uint64_t seed;
    const ProgramWatch* watch;
  };

  XMonkey(const Setup& setup, OtherClient& other);

  // Gives one kind of action a weight of its own (the kinds are listed in the source);
  // false for a name it does not know. A changed mix gives a seed other actions.
  bool Weigh(std::string_view name, int weight);
  bool AnyWeight() const;

  // Acts until `actions` actions are done or the time is up; 0 when nothing failed.
  int Run(long actions, std::chrono::duration<double> limit);

 private:
  using Gesture = void (XMonkey::*)();
  struct GestureKind {
    const char* name;
    int weight;
    Gesture act;
  };
  static const std::vector<GestureKind> kGestures;

  void Act();
  // The gestures.
  void TrackDrag();
  void Flick();
  void BoxHold();
  void Jump();
  void Slide();
  void PressOne();
  void ReleaseOne();
  void Turn();
  void Steal();
  void SwitchFocus();
  void SwitchGrab();
  void Rest();

  // The steps, each written to the trace; points are in window pixels.
  void MoveTo(Point point);
  void MoveBy(int dx, int dy);
  void Press(unsigned button);
  void Release(unsigned button);
  void Wheel(int notches);
  void Pause(int milliseconds);
  void Grab();
  void Ungrab();
  void TakeFocus();
  void GiveFocusBack();

  // Steps that go together: a press on a bar's track (returning the bar), a move along it.
  const Bar& PressOnTrack(unsigned button);
  void MoveAlong(const Bar& bar, int along, int across);

  // The choices.
  const Bar& PickBar();
  Point PointIn(const Rect& rect);
  Point AnywhereOnScreen();
  Point AnyTarget();
  int LargeDistance();
  unsigned PickButton(int first, int middle, int right);

  bool CheckDue() const;
  bool Failed(const std::string& what);
  bool Trapped();
  std::string TrapReport();
  void LetGo();
  double Seconds() const;

  Display* display_;
  const WindowLayout& layout_;
  ::Window window_;
  uint64_t seed_;
  const ProgramWatch& watch_;
  OtherClient& other_;
  MonkeyRandom random_;
  FakePointer pointer_;
  Rect screen_;
  Rect client_;  // the window's client area on the screen
  PointerFreedom freedom_;
  MonkeyTrace trace_;
  std::vector<int> weights_;
  std::chrono::steady_clock::time_point start_;
  long action_ = 0;
  long checked_ = 0;
  long tries_ = 0;
  std::chrono::duration<double> slowest_{0};
  bool released_ = false;
  bool grab_asked_ = false;
  bool focus_taken_ = false;
};

}  // namespace twipkit::xmonkey
