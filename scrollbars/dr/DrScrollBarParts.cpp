#include "scrollbars/dr/DrScrollBarParts.h"

#include "host/widgets/APi.h"

namespace twipkit {

void DrScrollBarParts::DrawArrow(PictureBox& img, float width, float height,
                                 const std::string& fleche, int16_t couleur, ArrowFan::Axis axis) {
  img.ForeColor(QBColor(couleur));
  ArrowFan::Draw(img, img.Width() / 2.0f - width / 2.0f, img.Height() / 2.0f - height / 2.0f, width,
                 height, fleche, axis);
}

float DrScrollBarParts::TrackLengthFor(float barLength, float incBoxLength, float decBoxLength) {
  const float between = barLength - incBoxLength - decBoxLength - 2.0f * kTrackGap;
  // A bar too short for both boxes gets a track as long as itself, under the increment box.
  return between > 0.0f ? between : barLength;
}

void DrScrollBarParts::CoverTrack(Label& slider, const PictureBox& track) {
  slider.Top(0.0f);
  slider.Left(0.0f);
  slider.Width(track.Width());
  slider.Height(track.Height());
}

// A thumb of length 0 has no scale; 0 makes the Value writer press at the start.
float DrScrollBarParts::ScaleOf(float trackLength, float thumbLength) {
  return thumbLength == 0.0f ? 0.0f : trackLength / thumbLength;
}

// Within means beyond neither bound, so a NaN position, which compares false with both,
// counts as within.
bool DrScrollBarParts::WithinDragWindow(float p, float thumbOffset, float thumbLength) {
  return !(p < thumbOffset - kDragWindow || p > thumbOffset + thumbLength + kDragWindow);
}

void DrScrollBarParts::EndDrag(int16_t& dragging, const ScreenRect& savedClip) {
  if (dragging == kFalse) return;
  APi::ClipCursor(savedClip);
  dragging = kFalse;
}

void DrScrollBarParts::HoldArrowBox(int16_t& pressed, IntervalTimer& timer, int16_t delayRep) {
  pressed = kTrue;
  // A negative delay reaches the timer as it is; the host never ticks a timer whose interval
  // is not positive, so the press steps once, as with 0.
  timer.Interval(delayRep);
  timer.Enabled(true);
}

void DrScrollBarParts::ReleaseArrowBox(int16_t& pressed, IntervalTimer& timer) {
  pressed = kFalse;
  timer.Enabled(false);
}

float DrScrollBarParts::StartBoundary(float thumbLength) { return thumbLength / 2.0f; }

float DrScrollBarParts::FarBoundary(float trackLength, float thumbLength) {
  return trackLength - thumbLength / 2.0f;
}

}  // namespace twipkit
