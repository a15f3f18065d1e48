// SPDX-License-Identifier: MIT
#include "twipkit/host/record/RecordingPlatform.h"

#include <algorithm>
#include <utility>

#include "twipkit/Version.h"
#include "twipkit/host/record/FrameChecksum.h"
#include "twipkit/host/runtime/Host.h"
#include "twipkit/host/widgets/Window.h"

namespace twipkit {
namespace {

using Kind = RecordedCall::Kind;

RecordedCall Call(Kind kind, int32_t window = 0) {
  RecordedCall call;
  call.kind = kind;
  call.window = window;
  return call;
}

}  // namespace

// A negative interval becomes 0, which turns checksums off.
RecordingPlatform::RecordingPlatform(Platform& inner, RecordingWriter& writer,
                                     int32_t checksumEvery)
    : inner_(inner), writer_(writer), checksumEvery_(std::max(0, checksumEvery)) {}

void RecordingPlatform::Write(const RecordedCall& call) const {
  // Entries run from the outermost pump inwards, so the beginnings come out in nesting order. With
  // two nested pumps that are both still silent, a key press writes two kPumpBegin lines and then
  // the key; the next call writes just itself. The beginnings go straight to writer_, and auto&&
  // is needed because vector<bool> hands out proxies, through which the flag is set.
  for (auto&& begun : pumps_) {
    if (begun) continue;
    begun = true;
    writer_.Write(Call(Kind::kPumpBegin));
  }
  writer_.Write(call);
}

int32_t RecordingPlatform::Number(const Window& window) const {
  // A window keeps its place after it closes, so the numbers of later windows do not shift. The
  // first window opened is number 0.
  const auto found = std::find(windows_.begin(), windows_.end(), &window);
  return static_cast<int32_t>(found - windows_.begin());
}

int64_t RecordingPlatform::NowMicros() const {
  RecordedCall call = Call(Kind::kClock);
  call.micros = inner_.NowMicros();
  Write(call);
  return call.micros;
}

void RecordingPlatform::OpenWindow(Window& window) {
  inner_.OpenWindow(window);
  // The window must be in the list before Number is asked for it.
  windows_.push_back(&window);
  RecordedCall call = Call(Kind::kOpen, Number(window));
  call.values = {window.PixelWidth(), window.PixelHeight()};
  call.text = window.Name();
  if (!writer_.Started()) {
    // Asked of the inner platform directly, so this reading goes into the header alone and leaves
    // no kOrigin call that a replay would wait for the program to make.
    const ScreenPoint origin = inner_.WindowClientOrigin(window);
    writer_.Start({.version = TWIPKIT_VERSION_STRING,
                   .clockResolutionMicros = inner_.TimerResolutionMicros(),
                   .checksumEvery = checksumEvery_,
                   .windowName = window.Name(),
                   .width = window.PixelWidth(),
                   .height = window.PixelHeight(),
                   .originX = origin.x,
                   .originY = origin.y});
  }
  Write(call);
}

void RecordingPlatform::CloseWindow(Window& window) {
  // Written before the inner platform closes the window, so whatever gets recorded during the
  // closing follows this line.
  Write(Call(Kind::kClose, Number(window)));
  inner_.CloseWindow(window);
}

ScreenPoint RecordingPlatform::WindowClientOrigin(const Window& window) const {
  const ScreenPoint origin = inner_.WindowClientOrigin(window);
  RecordedCall call = Call(Kind::kOrigin, Number(window));
  call.values = {origin.x, origin.y};
  Write(call);
  return origin;
}

void RecordingPlatform::Present(Window& window) {
  inner_.Present(window);
  RecordedCall call = Call(Kind::kFrame, Number(window));
  // With checksumEvery_ at 3, frames 3, 6 and 9 carry a checksum. At 0 the first test fails, so
  // frames are not even counted and there is no division by zero.
  if (checksumEvery_ > 0 && ++frames_ % checksumEvery_ == 0) {
    // The real view composes only what was damaged, straight onto its surface, so the
    // window's kept frame is not what it shows: the whole window is composed afresh.
    checksummed_.Resize(window.PixelWidth(), window.PixelHeight(), 0);
    window.ComposeBand(checksummed_, 0, checksummed_.Bounds(), IssueKey());
    call.checksum = FrameChecksum(checksummed_);
  }
  Write(call);
}

void RecordingPlatform::PumpEvents(Host& host, int64_t timeoutMicros) {
  // Input reaches the recording through the InputTap methods below, so this object must be
  // observing before the inner platform starts handing events in.
  host.Pointer().Observe(this);
  host.Focus().Observe(this);
  // Before the program may sleep: what it did so far is then safe whatever comes.
  if (timeoutMicros > 0) writer_.Flush();
  // The entry starts as false and Write turns it true with the first call recorded inside this
  // pump. A pump in which nothing happened thus costs one kPump line instead of a beginning and an
  // end.
  pumps_.push_back(false);
  inner_.PumpEvents(host, timeoutMicros);
  const bool begun = pumps_.back();
  // Taken off before the closing line is written; otherwise Write would find a quiet pump's own
  // entry unset and give it a kPumpBegin ahead of its kPump. Outer pumps still on the list do get
  // their beginnings written here.
  pumps_.pop_back();
  Write(Call(begun ? Kind::kPumpEnd : Kind::kPump));
}

void RecordingPlatform::GetClipCursor(ScreenRect& rect) {
  inner_.GetClipCursor(rect);
  RecordedCall call = Call(Kind::kClip);
  call.values = {rect.Left, rect.Top, rect.Right, rect.Bottom};
  Write(call);
}

void RecordingPlatform::GetCursorPos(ScreenPoint& point) {
  inner_.GetCursorPos(point);
  RecordedCall call = Call(Kind::kCursor);
  call.values = {point.x, point.y};
  Write(call);
}

std::string RecordingPlatform::ClipboardText() {
  RecordedCall call = Call(Kind::kClipboard);
  call.text = inner_.ClipboardText();
  Write(call);
  return std::move(call.text);
}

void RecordingPlatform::Resize(Window& window, float width, float height) {
  RecordedCall call = Call(Kind::kResize, Number(window));
  call.x = width;
  call.y = height;
  // Recorded before the window moves, so that calls the program makes in answer to the new size
  // come after their cause, as they do in a replay.
  Write(call);
  window.Move(window.Left(), window.Top(), width, height);
}

void RecordingPlatform::WritePointer(Kind kind, const Window& window, float x, float y,
                                     int16_t buttons, int16_t shift) {
  // Buttons and shift are widened into values here, in that order; ReplayPlatform::Deliver reads
  // them back from the same places.
  RecordedCall call = Call(kind, Number(window));
  call.x = x;
  call.y = y;
  call.values = {buttons, shift};
  Write(call);
}

void RecordingPlatform::Pressed(const Window& window, float x, float y, int16_t button,
                                int16_t shift) {
  WritePointer(Kind::kPress, window, x, y, button, shift);
}

void RecordingPlatform::Moved(const Window& window, float x, float y, int16_t buttons,
                              int16_t shift) {
  WritePointer(Kind::kMove, window, x, y, buttons, shift);
}

void RecordingPlatform::Released(const Window& window, float x, float y, int16_t button,
                                 int16_t shift) {
  WritePointer(Kind::kRelease, window, x, y, button, shift);
}

void RecordingPlatform::ReleasedUnheard(int16_t buttons, int16_t shift) {
  // There is no window to name here, so the number stays 0 and a replay does not look at it.
  RecordedCall call = Call(Kind::kReleaseUnheard);
  call.values = {buttons, shift};
  Write(call);
}

void RecordingPlatform::Wheeled(const Window& window, float x, float y, float notches) {
  RecordedCall call = Call(Kind::kWheel, Number(window));
  call.x = x;
  call.y = y;
  call.notches = notches;
  Write(call);
}

void RecordingPlatform::KeyPressed(const Window& window, Key key, int16_t shift) {
  RecordedCall call = Call(Kind::kKey, Number(window));
  call.values = {static_cast<int32_t>(key), shift};
  Write(call);
}

void RecordingPlatform::Typed(std::string_view text) {
  RecordedCall call = Call(Kind::kText);
  call.text = text;
  Write(call);
}

}  // namespace twipkit
