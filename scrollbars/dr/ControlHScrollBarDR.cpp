#include "scrollbars/dr/ControlHScrollBarDR.h"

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

// Horizontal lines stepping down the height: the ramp runs from top to bottom.
constexpr int32_t kRampDown = BarRamp::kTopToBottom;

}  // namespace

ControlHScrollBarDR::ControlHScrollBarDR(std::string name)
    : CompositeControl(std::move(name)),
      Timer1(Add<IntervalTimer>("Timer1")),
      PictDroite(Add<PictureBox>("PictDroite")),
      PictGauche(Add<PictureBox>("PictGauche")),
      PictImg(Add<PictureBox>("PictImg")),
      LblSlider(PictImg.Add<Label>("LblSlider")),
      ImgCurseur(PictImg.Add<Image>("ImgCurseur")) {
  BackColor(SystemColour(system_colour::kActiveCaption));
  Timer1.Interval(0);
  Timer1.Enabled(true);
  PaintedSurface::SetUp(PictDroite, SystemColour(system_colour::kWindow));
  PaintedSurface::SetUp(PictGauche, SystemColour(system_colour::kWindow));
  PaintedSurface::SetUp(PictImg, Parts::kTrackColour);
  LblSlider.Transparent(true);
  LblSlider.Caption("");
  ImgCurseur.Move(0.0f, 0.0f, 480.0f, 480.0f);
  ImgCurseur.Stretch(false);
  ImgCurseur.Picture(Picture::FromBytes(assets::ThumbHorizontalIcon()));
  ConnectHandlers();
}

void ControlHScrollBarDR::ConnectHandlers() {
  LblSlider.MouseDown.Connect(this, &ControlHScrollBarDR::LblSlider_MouseDown);
  LblSlider.MouseMove.Connect(this, &ControlHScrollBarDR::LblSlider_MouseMove);
  PictGauche.MouseDown.Connect(this, &ControlHScrollBarDR::PictGauche_MouseDown);
  PictGauche.MouseUp.Connect(this, &ControlHScrollBarDR::PictGauche_MouseUp);
  PictDroite.MouseDown.Connect(this, &ControlHScrollBarDR::PictDroite_MouseDown);
  PictDroite.MouseUp.Connect(this, &ControlHScrollBarDR::PictDroite_MouseUp);
  Timer1.Timer.Connect(this, &ControlHScrollBarDR::Timer1_Timer);
}

void ControlHScrollBarDR::Triangle(PictureBox& Img, const float& Width, const float& Height,
                                   const std::string& Fleche, const int16_t& Couleur) {
  Parts::DrawArrow(Img, Width, Height, Fleche, Couleur, ArrowFan::Axis::kLeftRight);
}

int16_t ControlHScrollBarDR::Value() const { return m_value; }

void ControlHScrollBarDR::Value(int16_t vNewValue) {
  const float p = static_cast<float>(vNewValue) * m_scale + ThumbLength() / 2.0f;
  PressTrackAt(button::kLeft, p, 0.0f);
}

void ControlHScrollBarDR::DelayRep(int16_t vNewValue) { m_delayRep = vNewValue; }

// Both bounds are 16 bits here; beyond that (or NaN) they saturate rather than wrap.
void ControlHScrollBarDR::Max(float vNewValue) { m_max = ToInt16(vNewValue); }
float ControlHScrollBarDR::Max() const { return static_cast<float>(m_max); }
void ControlHScrollBarDR::Min(float vNewValue) { m_min = ToInt16(vNewValue); }
float ControlHScrollBarDR::Min() const { return static_cast<float>(m_min); }

void ControlHScrollBarDR::Large(int32_t vNewValue) { m_large = vNewValue; }

void ControlHScrollBarDR::Initialize() { APi::GetClipCursor(m_savedClip); }

void ControlHScrollBarDR::Resize() {
  PlaceArrowBoxes();
  PlaceTrack();
  m_trackLength = PictImg.Width();
  m_thumbLength = ImgCurseur.Width();
  m_scale = Parts::ScaleOf(m_trackLength, m_thumbLength);
  ImgCurseur.Left(0.0f);
  SizeThumbAcross();
  PaintFaces();
}

void ControlHScrollBarDR::PlaceArrowBoxes() {
  PictGauche.Top(0.0f);
  PictGauche.Left(0.0f);
  PictGauche.Width(Parts::kArrowBoxLength);
  PictGauche.Height(Height());
  PictDroite.Top(0.0f);
  PictDroite.Width(Parts::kArrowBoxLength);
  PictDroite.Left(Width() - PictDroite.Width());
  PictDroite.Height(Height());
}

void ControlHScrollBarDR::PlaceTrack() {
  PictImg.Top(0.0f);
  PictImg.Left(PictGauche.Width() + Parts::kTrackGap);
  PictImg.Width(Parts::TrackLengthFor(Width(), PictDroite.Width(), PictGauche.Width()));
  PictImg.Height(Height());
  Parts::CoverTrack(LblSlider, PictImg);
}

void ControlHScrollBarDR::SizeThumbAcross() {
  // Without a scale (a track or a thumb of length 0) the cross size has nothing to follow;
  // the thumb keeps it until a Resize with a real track.
  if (m_scale == 0.0f) return;
  ImgCurseur.Height(PictImg.Height() / m_scale);
  if (ImgCurseur.Height() >= Height()) {
    ImgCurseur.Stretch(true);
    ImgCurseur.Top(0.0f);
    ImgCurseur.Height(Height());
  } else {
    ImgCurseur.Stretch(false);
    ImgCurseur.Top(PictImg.Height() / 2.0f - ImgCurseur.Height() / 2.0f);
  }
}

void ControlHScrollBarDR::PaintFaces() {
  BarRamp::Fill(m_drawingTool, PictImg, kRampDown);
  BarRamp::Fill(m_drawingTool, PictDroite, kRampDown);
  BarRamp::Fill(m_drawingTool, PictGauche, kRampDown);
  Triangle(PictGauche, Parts::kArrowSize, Parts::kArrowSize, "<", Parts::kArrowAtRest);
  Triangle(PictDroite, Parts::kArrowSize, Parts::kArrowSize, ">", Parts::kArrowAtRest);
}

float ControlHScrollBarDR::PointerOffset(const PictureBox& track, float o, float p) {
  const float t = track.Width();
  return (t - o) - (t - p);
}

int16_t ControlHScrollBarDR::MapOffset(float offset) const {
  return Parts::MapOffset<int16_t>(offset, TrackLength(), ThumbLength(), m_min, m_max);
}

void ControlHScrollBarDR::Report(int16_t v) { Parts::Report(v, m_value, ImgCurseur, Change); }

void ControlHScrollBarDR::PressTrackAt(int16_t button, float x, float y) {
  int16_t shift = 0;
  LblSlider_MouseDown(button, shift, x, y);
}

void ControlHScrollBarDR::LblSlider_MouseDown(int16_t& Button, int16_t&, float& X, float& Y) {
  const float half = ThumbLength() / 2.0f;
  int16_t v = 0;
  if (half < X && X < TrackLength() - half) {
    const float offset = ImgCurseur.Left();
    // This bar tests the pointer's vertical coordinate against the thumb's horizontal
    // extent; its own Value writer and stepping pass Y = 0 and so always centre the thumb.
    const bool onThumb = offset < Y && Y < offset + ThumbLength();
    if (onThumb && Button != Parts::kCentreButton) {
      m_anchor = PointerOffset(PictImg, offset, X);
      ImgCurseur.Left(X - m_anchor);
    } else {
      ImgCurseur.Left(X - half);
      m_anchor = PointerOffset(PictImg, ImgCurseur.Left(), X);
    }
    v = MapOffset(ImgCurseur.Left());
  } else if (X <= half) {
    ImgCurseur.Left(0.0f);
    v = m_min;
  } else {
    ImgCurseur.Left(TrackLength() - ThumbLength());
    v = m_max;
  }
  Report(v);
}

void ControlHScrollBarDR::LblSlider_MouseMove(int16_t& Button, int16_t&, float& X, float&) {
  if (Button == button::kNone) {
    Parts::EndDrag(m_dragging, m_savedClip);
    return;
  }
  // Other buttons, alone or together, neither continue nor end a drag.
  if (Button != button::kLeft) return;
  if (m_dragging == Parts::kFalse) BeginDrag(X);
  m_thumbMoved = Parts::kTrue;
  if (!Parts::WithinDragWindow(X, ImgCurseur.Left(), ThumbLength())) return;
  ImgCurseur.Left(X - m_anchor);
  Report(MapOffset(X - m_anchor));
}

void ControlHScrollBarDR::BeginDrag(float x) {
  m_anchor = PointerOffset(PictImg, ImgCurseur.Left(), x);
  m_dragging = Parts::kTrue;
  ScreenPoint origin{0, 0};
  APi::ClientToScreen(PictImg.hWnd(), origin);
  const float travelEnd = TrackLength() - (ThumbLength() - m_anchor);
  // Along the track the pointer may go exactly as far as the thumb can; the added pixel
  // makes the far end reachable under the exclusive right edge. An anchor outside the
  // thumb can make this rectangle empty or inverted: the desktop's ClipCursor normalises it.
  m_dragClip.Left = ToInt32(double{m_anchor} / kTwipsPerPixel + origin.x);
  m_dragClip.Top = origin.y;
  m_dragClip.Right = ToInt32(double{travelEnd} / kTwipsPerPixel + origin.x + 1);
  m_dragClip.Bottom = ToInt32(double{PictImg.Height()} / kTwipsPerPixel + origin.y);
  APi::ClipCursor(m_dragClip);
}

void ControlHScrollBarDR::PictGauche_MouseDown(int16_t&, int16_t&, float&, float&) {
  Parts::HoldArrowBox(m_decPressed, Timer1, m_delayRep);
  Triangle(PictGauche, Parts::kArrowSize, Parts::kArrowSize, "<", Parts::kArrowHeld);
  StepThumb();
}

void ControlHScrollBarDR::PictGauche_MouseUp(int16_t&, int16_t&, float&, float&) {
  Parts::ReleaseArrowBox(m_decPressed, Timer1);
  Triangle(PictGauche, Parts::kArrowSize, Parts::kArrowSize, "<", Parts::kArrowAtRest);
}

void ControlHScrollBarDR::PictDroite_MouseDown(int16_t&, int16_t&, float&, float&) {
  Parts::HoldArrowBox(m_incPressed, Timer1, m_delayRep);
  Triangle(PictDroite, Parts::kArrowSize, Parts::kArrowSize, ">", Parts::kArrowHeld);
  StepThumb();
}

void ControlHScrollBarDR::PictDroite_MouseUp(int16_t&, int16_t&, float&, float&) {
  Parts::ReleaseArrowBox(m_incPressed, Timer1);
  Triangle(PictDroite, Parts::kArrowSize, Parts::kArrowSize, ">", Parts::kArrowAtRest);
}

// Unlike the vertical bar, this one steps before it shortens the interval.
void ControlHScrollBarDR::Timer1_Timer() {
  StepThumb();
  Timer1.Interval(1);
}

void ControlHScrollBarDR::StepThumb() {
  if (m_thumbMoved != Parts::kFalse) {
    m_stepPos = ImgCurseur.Left() + ThumbLength() / 2.0f;
    m_thumbMoved = Parts::kFalse;
  }
  // The integer step is added in double and stored back as a float, so a large step is
  // not first rounded to a float of its own. T and L are read again after the press: a Change
  // handler it raised may have resized the bar.
  if (m_decPressed != Parts::kFalse) {
    if (Parts::StartBoundary(ThumbLength()) <= m_stepPos) {
      m_stepPos = ToFloat(double{m_stepPos} - m_large);
    }
    PressTrackAt(button::kLeft, m_stepPos, 0.0f);
    const float farBoundary = Parts::FarBoundary(TrackLength(), ThumbLength());
    if (farBoundary <= m_stepPos) m_stepPos = farBoundary;
  } else if (m_incPressed != Parts::kFalse) {
    if (Parts::FarBoundary(TrackLength(), ThumbLength()) >= m_stepPos) {
      m_stepPos = ToFloat(double{m_stepPos} + m_large);
    }
    PressTrackAt(button::kLeft, m_stepPos, 0.0f);
    const float startBoundary = Parts::StartBoundary(ThumbLength());
    if (startBoundary >= m_stepPos) m_stepPos = startBoundary;
  }
}

}  // namespace twipkit
