#include "scrollbars/dr/ControlVScrollBarDR.h"

#include <utility>

#include "assets/Assets.h"
#include "drawing/ArrowFan.h"
#include "drawing/BarRamp.h"
#include "drawing/PaintedSurface.h"
#include "host/pixels/Picture.h"
#include "host/values/Colour.h"
#include "host/values/Keys.h"
#include "host/values/Numeric.h"
#include "host/widgets/APi.h"
#include "scrollbars/dr/DrScrollBarParts.h"

namespace twipkit {
namespace {

using Parts = DrScrollBarParts;

// Vertical lines stepping across the width: the ramp runs from left to right.
constexpr int32_t kRampAcross = BarRamp::kLeftToRight;

}  // namespace

ControlVScrollBarDR::ControlVScrollBarDR(std::string name)
    : CompositeControl(std::move(name)),
      PictImg(Add<PictureBox>("PictImg")),
      LblSlider(PictImg.Add<Label>("LblSlider")),
      ImgCurseur(PictImg.Add<Image>("ImgCurseur")),
      PictHaut(Add<PictureBox>("PictHaut")),
      PictBas(Add<PictureBox>("PictBas")),
      Timer1(Add<IntervalTimer>("Timer1")) {
  BackColor(SystemColour(system_colour::kHighlight));
  PaintedSurface::SetUp(PictImg, Parts::kTrackColour);
  LblSlider.Transparent(true);
  LblSlider.Caption("");
  ImgCurseur.Move(0.0f, 0.0f, 480.0f, 480.0f);
  ImgCurseur.Stretch(false);
  ImgCurseur.Picture(Picture::FromBytes(assets::ThumbVerticalIcon()));
  PaintedSurface::SetUp(PictHaut, SystemColour(system_colour::kWindow));
  PaintedSurface::SetUp(PictBas, SystemColour(system_colour::kWindow));
  Timer1.Interval(0);
  Timer1.Enabled(true);
  ConnectHandlers();
}

void ControlVScrollBarDR::ConnectHandlers() {
  LblSlider.MouseDown.Connect(this, &ControlVScrollBarDR::LblSlider_MouseDown);
  LblSlider.MouseMove.Connect(this, &ControlVScrollBarDR::LblSlider_MouseMove);
  PictHaut.MouseDown.Connect(this, &ControlVScrollBarDR::PictHaut_MouseDown);
  PictHaut.MouseUp.Connect(this, &ControlVScrollBarDR::PictHaut_MouseUp);
  PictBas.MouseDown.Connect(this, &ControlVScrollBarDR::PictBas_MouseDown);
  PictBas.MouseUp.Connect(this, &ControlVScrollBarDR::PictBas_MouseUp);
  Timer1.Timer.Connect(this, &ControlVScrollBarDR::Timer1_Timer);
}

void ControlVScrollBarDR::Triangle(PictureBox& Img, const float& Width, const float& Height,
                                   const std::string& Fleche, const int16_t& Couleur) {
  Parts::DrawArrow(Img, Width, Height, Fleche, Couleur, ArrowFan::Axis::kUpDown);
}

// A value beyond 16 bits cannot be read as one; it saturates at the nearer end.
int16_t ControlVScrollBarDR::Value() const { return NarrowToInt16(m_value); }

void ControlVScrollBarDR::Value(int16_t vNewValue) {
  const float p = static_cast<float>(vNewValue) * m_scale + ThumbLength() / 2.0f;
  PressTrackAt(button::kLeft, 0.0f, p);
}

void ControlVScrollBarDR::DelayRep(int16_t vNewValue) { m_delayRep = vNewValue; }

// Bounds beyond their width (or NaN) saturate rather than wrap: Max at 32 bits, Min at 16.
void ControlVScrollBarDR::Max(float vNewValue) { m_max = ToInt32(vNewValue); }
float ControlVScrollBarDR::Max() const { return static_cast<float>(m_max); }
void ControlVScrollBarDR::Min(float vNewValue) { m_min = ToInt16(vNewValue); }
float ControlVScrollBarDR::Min() const { return static_cast<float>(m_min); }

void ControlVScrollBarDR::Large(float vNewValue) { m_large = vNewValue; }

void ControlVScrollBarDR::Initialize() { APi::GetClipCursor(m_savedClip); }

void ControlVScrollBarDR::Resize() {
  AdoptContainedPicture();
  PlaceArrowBoxes();
  PlaceTrack();
  m_trackLength = PictImg.Height();
  m_thumbLength = ImgCurseur.Height();
  m_scale = Parts::ScaleOf(m_trackLength, m_thumbLength);
  ImgCurseur.Top(0.0f);
  SizeThumbAcross();
  PaintFaces();
}

void ControlVScrollBarDR::AdoptContainedPicture() {
  for (Widget* control : ContainedControls()) {
    if (!control->Name().starts_with("Image")) continue;
    // Only an image or a surface has a picture to give; a match without one is passed over
    // and the thumb keeps what it shows.
    const Picture* picture = nullptr;
    if (const auto* image = dynamic_cast<const Image*>(control)) {
      picture = &image->Picture();
    } else if (const auto* surface = dynamic_cast<const PictureBox*>(control)) {
      picture = &surface->Picture();
    }
    if (picture != nullptr && !picture->Empty()) ImgCurseur.Picture(*picture);
  }
}

void ControlVScrollBarDR::PlaceArrowBoxes() {
  PictHaut.Top(0.0f);
  PictHaut.Left(0.0f);
  PictHaut.Width(Width());
  PictHaut.Height(Parts::kArrowBoxLength);
  PictBas.Width(Width());
  PictBas.Left(0.0f);
  PictBas.Height(Parts::kArrowBoxLength);
  PictBas.Top(Height() - PictBas.Height());
}

void ControlVScrollBarDR::PlaceTrack() {
  PictImg.Top(PictHaut.Height() + Parts::kTrackGap);
  PictImg.Left(0.0f);
  PictImg.Width(Width());
  PictImg.Height(Parts::TrackLengthFor(Height(), PictBas.Height(), PictHaut.Height()));
  Parts::CoverTrack(LblSlider, PictImg);
}

void ControlVScrollBarDR::SizeThumbAcross() {
  // Without a scale (a track or a thumb of length 0, as in a combo with no items yet) the
  // cross size has nothing to follow; the thumb keeps it until a Resize with a real track.
  if (m_scale == 0.0f) return;
  ImgCurseur.Width(PictImg.Width() / m_scale);
  if (ImgCurseur.Width() >= Width()) {
    ImgCurseur.Stretch(true);
    ImgCurseur.Left(0.0f);
    ImgCurseur.Width(Width());
  } else {
    ImgCurseur.Stretch(false);
    ImgCurseur.Left(PictImg.Width() / 2.0f - ImgCurseur.Width() / 2.0f);
  }
}

void ControlVScrollBarDR::PaintFaces() {
  BarRamp::Fill(m_drawingTool, PictImg, kRampAcross);
  BarRamp::Fill(m_drawingTool, PictBas, kRampAcross);
  BarRamp::Fill(m_drawingTool, PictHaut, kRampAcross);
  Triangle(PictHaut, Parts::kArrowSize, Parts::kArrowSize, "<", Parts::kArrowAtRest);
  Triangle(PictBas, Parts::kArrowSize, Parts::kArrowSize, ">", Parts::kArrowAtRest);
}

float ControlVScrollBarDR::PointerOffset(const PictureBox& track, float o, float p) {
  const float t = track.Height();
  return (t - o) - (t - p);
}

int32_t ControlVScrollBarDR::MapOffset(float offset) const {
  return Parts::MapOffset<int32_t>(offset, TrackLength(), ThumbLength(), m_min, m_max);
}

void ControlVScrollBarDR::Report(int32_t v) { Parts::Report(v, m_value, ImgCurseur, Change); }

void ControlVScrollBarDR::PressTrackAt(int16_t button, float x, float y) {
  int16_t shift = 0;
  LblSlider_MouseDown(button, shift, x, y);
}

void ControlVScrollBarDR::LblSlider_MouseDown(int16_t& Button, int16_t&, float&, float& Y) {
  const float half = ThumbLength() / 2.0f;
  int32_t v = 0;
  if (half < Y && Y < TrackLength() - half) {
    const float offset = ImgCurseur.Top();
    const bool onThumb = offset < Y && Y < offset + ThumbLength();
    if (onThumb && Button != Parts::kCentreButton) {
      m_anchor = PointerOffset(PictImg, offset, Y);
      ImgCurseur.Top(Y - m_anchor);
    } else {
      ImgCurseur.Top(Y - half);
      m_anchor = PointerOffset(PictImg, ImgCurseur.Top(), Y);
    }
    v = MapOffset(ImgCurseur.Top());
  } else if (Y <= half) {
    ImgCurseur.Top(0.0f);
    v = m_min;
  } else {
    ImgCurseur.Top(TrackLength() - ThumbLength());
    v = m_max;
  }
  Report(v);
}

void ControlVScrollBarDR::LblSlider_MouseMove(int16_t& Button, int16_t&, float&, float& Y) {
  if (Button == button::kNone) {
    Parts::EndDrag(m_dragging, m_savedClip);
    return;
  }
  // Other buttons, alone or together, neither continue nor end a drag.
  if (Button != button::kLeft) return;
  if (m_dragging == Parts::kFalse) BeginDrag(Y);
  m_thumbMoved = Parts::kTrue;
  if (!Parts::WithinDragWindow(Y, ImgCurseur.Top(), ThumbLength())) return;
  ImgCurseur.Top(Y - m_anchor);
  Report(MapOffset(Y - m_anchor));
}

void ControlVScrollBarDR::BeginDrag(float y) {
  m_anchor = PointerOffset(PictImg, ImgCurseur.Top(), y);
  m_dragging = Parts::kTrue;
  ScreenPoint origin{0, 0};
  APi::ClientToScreen(PictImg.hWnd(), origin);
  const float travelEnd = TrackLength() - (ThumbLength() - m_anchor);
  // Along the track the pointer may go exactly as far as the thumb can; the added pixel
  // makes the far end reachable under the exclusive bottom edge. An anchor outside the
  // thumb can make this rectangle empty or inverted: the desktop's ClipCursor normalises it.
  m_dragClip.Left = origin.x;
  m_dragClip.Top = ToInt32(double{m_anchor} / kTwipsPerPixel + origin.y);
  m_dragClip.Right = ToInt32(double{PictImg.Width()} / kTwipsPerPixel + origin.x);
  m_dragClip.Bottom = ToInt32(double{travelEnd} / kTwipsPerPixel + origin.y + 1);
  APi::ClipCursor(m_dragClip);
}

void ControlVScrollBarDR::PictHaut_MouseDown(int16_t&, int16_t&, float&, float&) {
  Parts::HoldArrowBox(m_decPressed, Timer1, m_delayRep);
  Triangle(PictHaut, Parts::kArrowSize, Parts::kArrowSize, "<", Parts::kArrowHeld);
  StepThumb();
}

void ControlVScrollBarDR::PictHaut_MouseUp(int16_t&, int16_t&, float&, float&) {
  Parts::ReleaseArrowBox(m_decPressed, Timer1);
  Triangle(PictHaut, Parts::kArrowSize, Parts::kArrowSize, "<", Parts::kArrowAtRest);
}

void ControlVScrollBarDR::PictBas_MouseDown(int16_t&, int16_t&, float&, float&) {
  Parts::HoldArrowBox(m_incPressed, Timer1, m_delayRep);
  Triangle(PictBas, Parts::kArrowSize, Parts::kArrowSize, ">", Parts::kArrowHeld);
  StepThumb();
}

void ControlVScrollBarDR::PictBas_MouseUp(int16_t&, int16_t&, float&, float&) {
  Parts::ReleaseArrowBox(m_incPressed, Timer1);
  Triangle(PictBas, Parts::kArrowSize, Parts::kArrowSize, ">", Parts::kArrowAtRest);
}

void ControlVScrollBarDR::Timer1_Timer() {
  Timer1.Interval(1);
  StepThumb();
}

void ControlVScrollBarDR::StepThumb() {
  if (m_thumbMoved != Parts::kFalse) {
    m_stepPos = ImgCurseur.Top() + ThumbLength() / 2.0f;
    m_thumbMoved = Parts::kFalse;
  }
  // T and L are read again after the press: a Change handler it raised may have resized the
  // bar.
  if (m_decPressed != Parts::kFalse) {
    if (Parts::StartBoundary(ThumbLength()) <= m_stepPos) m_stepPos = m_stepPos - m_large;
    PressTrackAt(Parts::kCentreButton, 0.0f, m_stepPos);
    const float farBoundary = Parts::FarBoundary(TrackLength(), ThumbLength());
    if (farBoundary <= m_stepPos) m_stepPos = farBoundary;
  } else if (m_incPressed != Parts::kFalse) {
    if (Parts::FarBoundary(TrackLength(), ThumbLength()) >= m_stepPos) {
      m_stepPos = m_stepPos + m_large;
    }
    PressTrackAt(Parts::kCentreButton, 0.0f, m_stepPos);
    const float startBoundary = Parts::StartBoundary(ThumbLength());
    if (startBoundary >= m_stepPos) m_stepPos = startBoundary;
  }
}

}  // namespace twipkit
