#include "scrollbars/plain/ControlVScrollBar.h"

#include <utility>

#include "assets/Assets.h"
#include "host/pixels/Picture.h"
#include "host/values/Numeric.h"
#include "host/widgets/APi.h"
#include "scrollbars/plain/PlainScrollBarBehaviour.h"

namespace twipkit {
namespace {

using Behaviour = PlainScrollBarBehaviour<ControlVScrollBar>;

// The face picture holds two square tiles side by side: the face, black outside its disc,
// then the mask, white outside the same disc and black inside it.
constexpr int32_t kFaceTile = 27;
// A held arrow box repeats this long after its first step, then on every tick.
constexpr int32_t kFirstDelayMs = 50;
constexpr int16_t kPixelScale = static_cast<int16_t>(ScaleUnit::kPixels);

}  // namespace

ControlVScrollBar::ControlVScrollBar(std::string name)
    : CompositeControl(std::move(name)),
      picFace(Add<PictureBox>("picFace")),
      PictImg(Add<PictureBox>("PictImg")),
      LblSlider(PictImg.Add<Label>("LblSlider")),
      ImgCurseur(PictImg.Add<Label>("ImgCurseur")),
      PictHaut(Add<PictureBox>("PictHaut")),
      PictBas(Add<PictureBox>("PictBas")),
      TimerRep(Add<IntervalTimer>("TimerRep")) {
  Behaviour::SetUp(*this, PictHaut, PictBas, TimerRep);
  // Never shown: it only keeps the face picture in its image, the source of every copy.
  picFace.Visible(false);
  picFace.Border(BorderStyle::kNone);
  picFace.AutoRedraw(true);
  picFace.ScaleMode(kPixelScale);
  picFace.Move(0.0f, 0.0f, 2.0f * kFaceTile * kTwipsPerPixel, kFaceTile * kTwipsPerPixel);
  picFace.Picture(assets::FacePicture());
  ImgCurseur.Transparent(true);
  ImgCurseur.Caption("");
  ImgCurseur.Move(0.0f, 0.0f, 390.0f, 525.0f);
  ConnectHandlers();
}

void ControlVScrollBar::ConnectHandlers() {
  LblSlider.MouseDown.Connect(this, &ControlVScrollBar::LblSlider_MouseDown);
  LblSlider.MouseMove.Connect(this, &ControlVScrollBar::LblSlider_MouseMove);
  LblSlider.MouseUp.Connect(this, &ControlVScrollBar::LblSlider_MouseUp);
  PictHaut.MouseDown.Connect(this, &ControlVScrollBar::PictHaut_MouseDown);
  PictHaut.MouseUp.Connect(this, &ControlVScrollBar::PictHaut_MouseUp);
  PictBas.MouseDown.Connect(this, &ControlVScrollBar::PictBas_MouseDown);
  PictBas.MouseUp.Connect(this, &ControlVScrollBar::PictBas_MouseUp);
  TimerRep.Timer.Connect(this, &ControlVScrollBar::TimerRep_Timer);
}

void ControlVScrollBar::Triangle(PictureBox& Img, const float& X, const float& Y,
                                 const float& Width, const float& Height, const std::string& Fleche,
                                 const int16_t& Couleur) {
  Img.ForeColor(QBColor(Couleur));
  Behaviour::Triangle(Img, X, Y, Width, Height, Fleche);
}

int16_t ControlVScrollBar::Value() const { return m_value; }
void ControlVScrollBar::Value(int16_t vNewValue) { Behaviour::Value(*this, vNewValue); }

void ControlVScrollBar::Enabled(bool vNewValue) { Behaviour::Enabled(TimerRep, vNewValue); }

// Bounds beyond 16 bits (or NaN) saturate rather than wrap.
void ControlVScrollBar::Max(float vNewValue) { m_max = ToInt16(vNewValue); }
float ControlVScrollBar::Max() const { return static_cast<float>(m_max); }
void ControlVScrollBar::Min(float vNewValue) { m_min = ToInt16(vNewValue); }
float ControlVScrollBar::Min() const { return static_cast<float>(m_min); }

void ControlVScrollBar::Large(int16_t vNewValue) { m_large = vNewValue; }

void ControlVScrollBar::KeyDown(Key key, int16_t shift) { Behaviour::KeyDown(*this, key, shift); }

bool ControlVScrollBar::WheelTurned(int32_t notches) {
  return Behaviour::WheelTurned(*this, notches);
}

void ControlVScrollBar::Initialize() { APi::GetClipCursor(m_savedClip); }

// An unloaded bar in the middle of a drag gives the cursor back: nothing else could.
void ControlVScrollBar::Terminate() { Behaviour::Terminate(*this); }

void ControlVScrollBar::Resize() { Behaviour::Resize(*this, PictHaut, PictBas); }

// Its width is the bar's own, so it is never narrower and never centred across.
void ControlVScrollBar::SizeThumb() { ImgCurseur.Move(0.0f, 0.0f, Width(), picFace.Height()); }

// Mask first: AND clears the disc to black and leaves the rest; OR then paints the face
// into it. The face is always at the track's left edge, cut off on a track narrower.
void ControlVScrollBar::PaintFace(float thumbOffset) {
  const int32_t row = TwipsToPixels(thumbOffset);
  APi::BitBlt(PictImg.hDC(), 0, row, kFaceTile, kFaceTile, picFace.hDC(), kFaceTile, 0,
              RasterOp::kSrcAnd);
  APi::BitBlt(PictImg.hDC(), 0, row, kFaceTile, kFaceTile, picFace.hDC(), 0, 0,
              RasterOp::kSrcPaint);
}

float ControlVScrollBar::PointerOffset(const PictureBox&, float o, float p) {
  return Behaviour::PointerOffset(o, p);
}

void ControlVScrollBar::LblSlider_MouseDown(int16_t&, int16_t&, float& X, float& Y) {
  Behaviour::PressTrack(*this, X, Y);
}

void ControlVScrollBar::LblSlider_MouseMove(int16_t& Button, int16_t&, float& X, float& Y) {
  Behaviour::MoveOnTrack(*this, Button, X, Y);
}

void ControlVScrollBar::LblSlider_MouseUp(int16_t& Button, int16_t&, float&, float&) {
  Behaviour::ReleaseOnTrack(*this, Button);
}

void ControlVScrollBar::PictHaut_MouseDown(int16_t&, int16_t&, float&, float&) {
  HoldArrowBox(m_decPressed);
}

void ControlVScrollBar::PictHaut_MouseUp(int16_t&, int16_t&, float&, float&) {
  ReleaseArrowBox(m_decPressed);
}

void ControlVScrollBar::PictBas_MouseDown(int16_t&, int16_t&, float&, float&) {
  HoldArrowBox(m_incPressed);
}

void ControlVScrollBar::PictBas_MouseUp(int16_t&, int16_t&, float&, float&) {
  ReleaseArrowBox(m_incPressed);
}

// press: a step at once; +50 ms: the first tick sets 1 ms and steps; then a step a tick.
void ControlVScrollBar::HoldArrowBox(int16_t& pressed) {
  pressed = Behaviour::kTrue;
  TimerRep.Interval(kFirstDelayMs);
  TimerRep.Enabled(true);
  StepThumb();
}

void ControlVScrollBar::ReleaseArrowBox(int16_t& pressed) {
  pressed = Behaviour::kFalse;
  TimerRep.Enabled(false);
}

void ControlVScrollBar::TimerRep_Timer() {
  TimerRep.Interval(1);
  StepThumb();
}

void ControlVScrollBar::StepThumb() { Behaviour::Step(*this); }

}  // namespace twipkit
