// SPDX-License-Identifier: MIT
#include "twipkit/host/record/ReplayPlatform.h"

#include <algorithm>

#include "twipkit/host/record/FrameChecksum.h"
#include "twipkit/host/runtime/Host.h"
#include "twipkit/host/widgets/Window.h"

namespace twipkit {
namespace {

using Kind = RecordedCall::Kind;

std::string Named(Kind kind) {
  switch (kind) {
    case Kind::kClock:
      return "a clock reading";
    case Kind::kCursor:
      return "the cursor's position";
    case Kind::kClip:
      return "the cursor's confinement";
    case Kind::kOrigin:
      return "a window's origin";
    case Kind::kClipboard:
      return "the clipboard";
    case Kind::kOpen:
      return "a window opening";
    case Kind::kClose:
      return "a window closing";
    case Kind::kFrame:
      return "a frame";
    case Kind::kPump:
    case Kind::kPumpBegin:
      return "a pump of events";
    case Kind::kPumpEnd:
      return "the end of a pump";
    default:
      return "input";
  }
}

// The recorder widened these from int16_t, so values it wrote come back unchanged, negative ones
// included.
int16_t Short(int32_t value) { return static_cast<int16_t>(value); }

}  // namespace

ReplayPlatform::ReplayPlatform(const Recording& recording)
    : recording_(recording), calls_(recording.Calls()) {}

void ReplayPlatform::Depart(const std::string& why) const {
  // The first reason stands. Later questions from the program no longer line up with the recording
  // and would only hide where it left it.
  if (stopped_) return;
  stopped_ = true;
  outcome_.departure = why;
}

const RecordedCall* ReplayPlatform::Expect(Kind kind, const Window* window) const {
  // After a stop each question gets a null pointer, and the callers fall back on an earlier or
  // default answer, so the program can still run to its end.
  if (stopped_) return nullptr;
  const std::string after = " (after event " + std::to_string(outcome_.events) + ")";
  if (next_ >= calls_.size()) {
    // A recording cut short simply ends; a whole one holds all that its program did.
    if (recording_.Cut()) {
      stopped_ = true;
    } else {
      Depart("the recording ends at line " + std::to_string(Recording::LineOf(next_)) +
             " where the program asks for " + Named(kind) + after);
    }
    return nullptr;
  }
  const RecordedCall& call = calls_[next_];
  // Callers that pass no window either have none to compare or, like OpenWindow, compare it
  // themselves.
  const bool sameWindow = window == nullptr || call.window == Number(*window);
  if (call.kind != kind || !sameWindow) {
    Depart("line " + std::to_string(Recording::LineOf(next_)) + ": the recording has " +
           Named(call.kind) + " where the program asks for " + Named(kind) +
           (call.kind == kind ? " of another window" : "") + after);
    return nullptr;
  }
  // Moves on only when the call matched, so in callers the line just answered is next_ - 1.
  ++next_;
  return &call;
}

void ReplayPlatform::ProgramEnded() {
  if (stopped_ || next_ >= calls_.size()) return;
  Depart("the program ended at line " + std::to_string(Recording::LineOf(next_)) +
         ", before the recording does (after event " + std::to_string(outcome_.events) + ")");
}

int64_t ReplayPlatform::NowMicros() const {
  // Once the recording gives no more readings, the last one is repeated, so time stands still but
  // does not jump back.
  if (const RecordedCall* call = Expect(Kind::kClock)) micros_ = call->micros;
  return micros_;
}

int64_t ReplayPlatform::TimerResolutionMicros() const {
  // Taken from the header and not matched against a call, since the recorder passes this question
  // on without writing it down.
  return recording_.Header().clockResolutionMicros;
}

int32_t ReplayPlatform::Number(const Window& window) const {
  const auto found = std::find(windows_.begin(), windows_.end(), &window);
  return static_cast<int32_t>(found - windows_.begin());
}

Window* ReplayPlatform::WindowNumbered(int32_t number) const {
  return number >= 0 && static_cast<size_t>(number) < windows_.size()
             ? windows_[static_cast<size_t>(number)]
             : nullptr;
}

void ReplayPlatform::OpenWindow(Window& window) {
  const RecordedCall* call = Expect(Kind::kOpen);
  // Added even when the recording has no such opening, so that the window has a number and
  // CloseAll reaches it.
  windows_.push_back(&window);
  if (call == nullptr) return;
  if (call->window != Number(window) || call->text != window.Name() ||
      call->values[0] != window.PixelWidth() || call->values[1] != window.PixelHeight()) {
    Depart("line " + std::to_string(Recording::LineOf(next_ - 1)) + ": the recording opens '" +
           call->text + "', " + std::to_string(call->values[0]) + " x " +
           std::to_string(call->values[1]) + ", where the program opens '" + window.Name() + "', " +
           std::to_string(window.PixelWidth()) + " x " + std::to_string(window.PixelHeight()));
  }
}

void ReplayPlatform::CloseWindow(Window& window) {
  // While closing_ is set the closing comes from the replay itself: either HandIn has already used
  // up the recorded kClose, or the replay is over. Otherwise the program closed the window and the
  // recording must say so here.
  if (!closing_) Expect(Kind::kClose, &window);
}

ScreenPoint ReplayPlatform::WindowClientOrigin(const Window& window) const {
  if (const RecordedCall* call = Expect(Kind::kOrigin, &window)) {
    return {call->values[0], call->values[1]};
  }
  return {recording_.Header().originX, recording_.Header().originY};
}

void ReplayPlatform::Present(Window& window) {
  const RecordedCall* call = Expect(Kind::kFrame, &window);
  if (call == nullptr) return;
  const PixelBuffer& frame = window.ComposeFrame(IssueKey());
  ++outcome_.frames;
  if (call->checksum) {
    ++outcome_.checksums;
    if (!outcome_.mismatch && *call->checksum != FrameChecksum(frame)) {
      // Kept for the first differing frame alone. The event number is that of the last input
      // handed in, which narrows down what led to the difference.
      outcome_.mismatch = {outcome_.frames, outcome_.events, Recording::LineOf(next_ - 1)};
    }
  }
  if (onFrame_) onFrame_(window, frame);
}

void ReplayPlatform::PumpEvents(Host& host, int64_t) {
  // A lone kPump is a pump during which nothing was recorded, so there is nothing to hand in.
  if (Following() && next_ < calls_.size() && calls_[next_].kind == Kind::kPump) {
    ++next_;
    return;
  }
  if (Expect(Kind::kPumpBegin) != nullptr) HandIn(host);
  if (!Following()) CloseAll(host);
}

void ReplayPlatform::HandIn(Host& host) {
  // next_ is read afresh each time round, because the program's code runs inside Deliver and its
  // own questions, frames and nested pumps use up calls through Expect.
  while (Following()) {
    if (next_ >= calls_.size()) {
      // Expect decides what running out means: a quiet stop for a recording cut short, a departure
      // for a whole one.
      Expect(Kind::kPumpEnd);
      return;
    }
    const RecordedCall& call = calls_[next_];
    if (call.kind == Kind::kPumpEnd) {
      ++next_;
      return;
    }
    // What comes next is something the program did when it was recorded but has not done now.
    // Asking for the pump's end cannot match, and so records the departure with its line.
    if (!call.IsInput() && call.kind != Kind::kClose) {
      Expect(Kind::kPumpEnd);
      return;
    }
    // Moved past and counted before delivery, so the handlers' first question meets the call after
    // this one, and a departure inside them names this event.
    ++next_;
    ++outcome_.events;
    Deliver(host, call);
    if (onEvent_) onEvent_(outcome_.events);
    // Checked after the delivery and the hook, so with a last event of 120, event 120 is fully
    // handled and 121 is not handed in.
    if (outcome_.events >= last_) stopped_ = true;
  }
}

void ReplayPlatform::Deliver(Host& host, const RecordedCall& call) {
  // This kind and kText are recorded without a window, so they are dealt with before the window
  // number is looked up.
  if (call.kind == Kind::kReleaseUnheard) {
    host.Pointer().ReleaseUnheard(Short(call.values[0]), Short(call.values[1]));
    return;
  }
  if (call.kind == Kind::kText) {
    host.Focus().TextInput(call.text);
    return;
  }
  Window* window = WindowNumbered(call.window);
  if (window == nullptr) {
    Depart("line " + std::to_string(Recording::LineOf(next_ - 1)) + ": no window " +
           std::to_string(call.window) + " is open");
    return;
  }
  PointerDispatcher& pointer = host.Pointer();
  const int16_t a = Short(call.values[0]);
  const int16_t b = Short(call.values[1]);
  switch (call.kind) {
    case Kind::kMove:
      pointer.Move(*window, call.x, call.y, a, b);
      return;
    case Kind::kPress:
      pointer.Press(*window, call.x, call.y, a, b);
      return;
    case Kind::kRelease:
      pointer.Release(*window, call.x, call.y, a, b);
      return;
    case Kind::kWheel:
      pointer.Wheel(*window, call.x, call.y, call.notches);
      return;
    case Kind::kKey:
      // The key is taken from the full value, not from the shortened one; b holds the shift state.
      host.Focus().KeyDown(*window, static_cast<Key>(call.values[0]), b);
      return;
    case Kind::kResize:
      window->Move(window->Left(), window->Top(), call.x, call.y);
      return;
    default:
      // HandIn passes on input and kClose, and a closing ends up here. The flag keeps CloseWindow
      // from expecting a second kClose for it.
      closing_ = true;
      host.Close(*window);
      closing_ = false;
  }
}

void ReplayPlatform::CloseAll(Host& host) {
  // These closings are the replay's own and stand in no recording, so CloseWindow must not look
  // for them.
  closing_ = true;
  for (Window* window : windows_) host.Close(*window);
  closing_ = false;
}

void ReplayPlatform::GetClipCursor(ScreenRect& rect) {
  if (const RecordedCall* call = Expect(Kind::kClip)) {
    clip_ = {call->values[0], call->values[1], call->values[2], call->values[3]};
  }
  // The answer is kept in clip_, so a program that goes on after the stop gets the last recorded
  // confinement again; GetCursorPos does the same with cursor_.
  rect = clip_;
}

void ReplayPlatform::GetCursorPos(ScreenPoint& point) {
  if (const RecordedCall* call = Expect(Kind::kCursor))
    cursor_ = {call->values[0], call->values[1]};
  point = cursor_;
}

std::string ReplayPlatform::ClipboardText() {
  const RecordedCall* call = Expect(Kind::kClipboard);
  return call != nullptr ? call->text : std::string();
}

}  // namespace twipkit
