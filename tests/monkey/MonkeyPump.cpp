// SPDX-License-Identifier: MIT
#include "twipkit/tests/monkey/MonkeyPump.h"

#include <algorithm>
#include <utility>

#include "twipkit/host/record/RecordingError.h"
#include "twipkit/host/record/RecordingPlatform.h"
#include "twipkit/host/record/RecordingWriter.h"
#include "twipkit/host/runtime/Host.h"
#include "twipkit/host/values/Numeric.h"
#include "twipkit/host/widgets/Window.h"
#include "twipkit/tests/monkey/MonkeyRun.h"

namespace twipkit {

// Plays a source of events into a window through the host's own loop while the session is written
// to a file. Record stacks the parts: the pump is the platform, the recorder wraps it, and the
// host runs on the recorder. Each PumpEvents call lets time pass, hands in one event, or closes
// the window once the source is dry. HandIn turns an event into pointer, focus or resize calls,
// and pointer events meet in Pointer, which works out window coordinates and drops what the window
// would not hear.
std::string MonkeyPump::Record(const std::string& window, EventSource events,
                               const std::string& path, int32_t checksumEvery) {
  try {
    RecordingWriter writer(path);
    MonkeyPump pump(std::move(events));
    RecordingPlatform recorder(pump, writer, checksumEvery);
    // The recorder needs the pump to be built, so the pump learns of the recorder only afterwards.
    pump.recorder_ = &recorder;
    {
      // This block destroys the host before the writer is closed.
      Host host(recorder);
      // The name must be a key of MonkeyWindows, since at() throws std::out_of_range for others.
      // Until the window is open window_ is null, and pumps do nothing.
      pump.window_ = &MonkeyWindows().at(window)(host);
      host.RunLoop();
    }
    return writer.Close();
  } catch (const RecordingError& error) {
    return error.what();
  }
}

void MonkeyPump::PumpEvents(Host& host, int64_t timeoutMicros) {
  // A pump inside a handler hears of nothing new, as HeadlessHost's DoEvents does not.
  if (pumping_ || window_ == nullptr) return;
  pumping_ = true;
  if (waitLeftMicros_ > 0) {
    // A wait is used up in steps no longer than the timeout: 50000 with timeouts of 16000 passes
    // as three steps of 16000 and one of 2000. A negative timeout counts as zero.
    const int64_t step = std::min(std::max<int64_t>(timeoutMicros, 0), waitLeftMicros_);
    SetNowMicros(NowMicros() + step);
    waitLeftMicros_ -= step;
  } else if (const std::optional<MonkeyEvent> event = events_()) {
    HandIn(host, *event);
  } else {
    host.Close(*window_);
  }
  pumping_ = false;
}

void MonkeyPump::HandIn(Host& host, const MonkeyEvent& event) {
  using Kind = MonkeyEvent::Kind;
  const auto button = static_cast<int16_t>(event.a);
  switch (event.kind) {
    case Kind::kMoveTo:
      MoveTo(host, event.a, event.b);
      break;
    case Kind::kMoveOnto:
      if (const auto point = MonkeyEvent::OntoPoint(*window_, event.a, event.b)) {
        MoveTo(host, static_cast<double>((*point)[0]), static_cast<double>((*point)[1]));
      }
      break;
    case Kind::kMoveBy: {
      const ScreenPoint origin = WindowClientOrigin(*window_);
      // MoveTo adds the window's origin, so it is taken off here: with origin 100, pointer pixel
      // 130 and a step of 5, it gets 35 and places the pointer at 135.
      MoveTo(host, PointerTwipsX() / kTwipsPerPixel - origin.x + event.a,
             PointerTwipsY() / kTwipsPerPixel - origin.y + event.b);
      break;
    }
    case Kind::kPress:
      // The button is marked held before Pointer runs, and on release cleared only after it, so
      // neither is dropped when the pointer is outside the window.
      buttons_ = static_cast<int16_t>(buttons_ | button);
      Pointer(host, event.kind, button);
      break;
    case Kind::kRelease:
      Pointer(host, event.kind, button);
      buttons_ = static_cast<int16_t>(buttons_ & ~button);
      break;
    case Kind::kAdvance:
      // The event gives milliseconds. Nothing passes yet; later PumpEvents calls spend the wait
      // before they draw another event.
      waitLeftMicros_ = int64_t{event.a} * 1000;
      break;
    case Kind::kKey:
      host.Focus().KeyDown(*window_, static_cast<Key>(event.a), static_cast<int16_t>(event.b));
      break;
    case Kind::kWheel:
      Pointer(host, event.kind, 0, event.Notches());
      break;
    case Kind::kType:
      host.Focus().TextInput(std::string(1, static_cast<char>(event.a)));
      break;
    case Kind::kResize:
      // The user resizes with the pointer on the frame, out of a confinement's reach.
      if (Clip() == Desktop()) {
        recorder_->Resize(*window_, static_cast<float>(event.a), static_cast<float>(event.b));
      }
      break;
  }
}

void MonkeyPump::MoveTo(Host& host, double x, double y) {
  const ScreenPoint origin = WindowClientOrigin(*window_);
  PlacePointerTwips((origin.x + x) * kTwipsPerPixel, (origin.y + y) * kTwipsPerPixel);
  // Pointer reads the position back from the platform, because the clip may have held it short of
  // (x, y).
  Pointer(host, MonkeyEvent::Kind::kMoveTo, 0);
}

void MonkeyPump::Pointer(Host& host, MonkeyEvent::Kind kind, int16_t button, float notches) {
  const ScreenPoint origin = WindowClientOrigin(*window_);
  const double x = PointerTwipsX() - double{kTwipsPerPixel} * origin.x;
  const double y = PointerTwipsY() - double{kTwipsPerPixel} * origin.y;
  const bool over = x >= 0 && y >= 0 && x < double{kTwipsPerPixel} * window_->PixelWidth() &&
                    y < double{kTwipsPerPixel} * window_->PixelHeight();
  // With a button held the window still hears of a pointer outside it, so a drag can go on past
  // the edge.
  if (!over && buttons_ == 0) return;
  const auto fx = static_cast<float>(x);
  const auto fy = static_cast<float>(y);
  PointerDispatcher& pointer = host.Pointer();
  switch (kind) {
    case MonkeyEvent::Kind::kPress:
      pointer.Press(*window_, fx, fy, button, 0);
      break;
    case MonkeyEvent::Kind::kRelease:
      pointer.Release(*window_, fx, fy, button, 0);
      break;
    case MonkeyEvent::Kind::kWheel:
      pointer.Wheel(*window_, fx, fy, notches);
      break;
    default:
      // A move reports the whole mask of held buttons, where a press or release names just its
      // own.
      pointer.Move(*window_, fx, fy, buttons_, 0);
  }
}

}  // namespace twipkit
