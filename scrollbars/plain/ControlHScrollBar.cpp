/*
 * Presents a horizontal scroll bar as a composite of child widgets and hands most of its work to
 * PlainScrollBarBehaviour, passing the bar itself where shared fields are needed. Pointer events
 * on the label over the track go straight to that behaviour as press, move and release. The arrow
 * boxes take another path: their handlers only set or clear flags, which the timer handler acts on
 * through Step. What stays here is the wiring, the 16-bit bounds and the sizing of the thumb
 * across the track.
 */
#include "scrollbars/plain/ControlHScrollBar.h"

#include <utility>

#include "assets/Assets.h"
#include "host/pixels/Picture.h"
#include "host/values/Numeric.h"
#include "host/widgets/APi.h"
#include "scrollbars/plain/PlainScrollBarBehaviour.h"

namespace twipkit {
namespace {

using Behaviour = PlainScrollBarBehaviour<ControlHScrollBar>;

}  // namespace

// LblSlider and ImgCurseur are created inside PictImg, so PictImg must stay declared before them:
// members are initialised in declaration order, whatever this list says.
ControlHScrollBar::ControlHScrollBar(std::string name)
    : CompositeControl(std::move(name)),
      Timer1(Add<IntervalTimer>("Timer1")),
      PictDroite(Add<PictureBox>("PictDroite")),
      PictGauche(Add<PictureBox>("PictGauche")),
      PictImg(Add<PictureBox>("PictImg")),
      LblSlider(PictImg.Add<Label>("LblSlider")),
      ImgCurseur(PictImg.Add<Image>("ImgCurseur")) {
  Behaviour::SetUp(*this, PictGauche, PictDroite, Timer1);
  ImgCurseur.Stretch(true);
  ImgCurseur.Move(0.0f, 0.0f, 480.0f, 480.0f);
  ImgCurseur.Picture(assets::PlainHorizontalThumbPicture());
  // Connected last, so events raised by the setup above reach none of these handlers.
  ConnectHandlers();
}

void ControlHScrollBar::ConnectHandlers() {
  LblSlider.MouseDown.Connect(this, &ControlHScrollBar::LblSlider_MouseDown);
  LblSlider.MouseMove.Connect(this, &ControlHScrollBar::LblSlider_MouseMove);
  LblSlider.MouseUp.Connect(this, &ControlHScrollBar::LblSlider_MouseUp);
  PictGauche.MouseDown.Connect(this, &ControlHScrollBar::PictGauche_MouseDown);
  PictGauche.MouseUp.Connect(this, &ControlHScrollBar::PictGauche_MouseUp);
  PictDroite.MouseDown.Connect(this, &ControlHScrollBar::PictDroite_MouseDown);
  PictDroite.MouseUp.Connect(this, &ControlHScrollBar::PictDroite_MouseUp);
  Timer1.Timer.Connect(this, &ControlHScrollBar::Timer1_Timer);
}

void ControlHScrollBar::Triangle(PictureBox& Img, const float& X, const float& Y,
                                 const float& Width, const float& Height,
                                 const std::string& Fleche) {
  Behaviour::Triangle(Img, X, Y, Width, Height, Fleche);
}

int16_t ControlHScrollBar::Value() const { return m_value; }
void ControlHScrollBar::Value(int16_t vNewValue) { Behaviour::Value(*this, vNewValue); }

void ControlHScrollBar::Enabled(bool vNewValue) { Behaviour::Enabled(Timer1, vNewValue); }

// Bounds beyond 16 bits (or NaN) saturate rather than wrap.
void ControlHScrollBar::Max(float vNewValue) { m_max = ToInt16(vNewValue); }
float ControlHScrollBar::Max() const { return static_cast<float>(m_max); }
// Like Max, this only stores the bound: the value and the thumb stay as they are. A Min of -40000
// is kept as -32768.
void ControlHScrollBar::Min(float vNewValue) { m_min = ToInt16(vNewValue); }
float ControlHScrollBar::Min() const { return static_cast<float>(m_min); }

void ControlHScrollBar::Large(int16_t vNewValue) { m_large = vNewValue; }

void ControlHScrollBar::KeyDown(Key key, int16_t shift) { Behaviour::KeyDown(*this, key, shift); }

bool ControlHScrollBar::WheelTurned(int32_t notches) {
  return Behaviour::WheelTurned(*this, notches);
}

void ControlHScrollBar::Initialize() { APi::GetClipCursor(m_savedClip); }

// An unloaded bar in the middle of a drag gives the cursor back: nothing else could.
void ControlHScrollBar::Terminate() { Behaviour::Terminate(*this); }

// Fill_degrade leaves every surface in twips, the scale the arrows and the pointer use.
void ControlHScrollBar::Resize() { Behaviour::Resize(*this, PictGauche, PictDroite); }

// Needs m_scale to be current. The quotient only chooses the branch and never becomes the thumb's
// height: with bar and track 300 high, a scale of 4 gives 75 and the natural size, while a scale
// of 1 gives 300 and a stretched thumb.
void ControlHScrollBar::SizeThumb() {
  const float trackHeight = PictImg.Height();
  // An empty track has no scale; the height it would divide to is not less than any bar's.
  if (m_scale != 0.0f && trackHeight / m_scale < Height()) {
    // Unstretched, it takes its picture's natural size.
    ImgCurseur.Stretch(false);
    // Height must be read after Stretch(false), once it is the natural one. A 240 high picture on
    // a 300 high track gets Top 150 - 120 = 30.
    ImgCurseur.Top(trackHeight / 2.0f - ImgCurseur.Height() / 2.0f);
  } else {
    ImgCurseur.Stretch(true);
    ImgCurseur.Top(0.0f);
    ImgCurseur.Height(Height());
  }
}

float ControlHScrollBar::PointerOffset(const PictureBox&, float o, float p) {
  return Behaviour::PointerOffset(o, p);
}

// The button is ignored, so a press with any button acts on the track.
void ControlHScrollBar::LblSlider_MouseDown(int16_t&, int16_t&, float& X, float& Y) {
  Behaviour::PressTrack(*this, X, Y);
}

void ControlHScrollBar::LblSlider_MouseMove(int16_t& Button, int16_t&, float& X, float& Y) {
  Behaviour::MoveOnTrack(*this, Button, X, Y);
}

void ControlHScrollBar::LblSlider_MouseUp(int16_t& Button, int16_t&, float&, float&) {
  Behaviour::ReleaseOnTrack(*this, Button);
}

// The press itself moves nothing; the flag takes effect at the next timer tick.
void ControlHScrollBar::PictGauche_MouseDown(int16_t&, int16_t&, float&, float&) {
  m_decPressed = Behaviour::kTrue;
}

void ControlHScrollBar::PictGauche_MouseUp(int16_t&, int16_t&, float&, float&) {
  m_decPressed = Behaviour::kFalse;
}

void ControlHScrollBar::PictDroite_MouseDown(int16_t&, int16_t&, float&, float&) {
  m_incPressed = Behaviour::kTrue;
}

void ControlHScrollBar::PictDroite_MouseUp(int16_t&, int16_t&, float&, float&) {
  m_incPressed = Behaviour::kFalse;
}

// The timer polls the boxes' flags: a step on every tick while one is held.
void ControlHScrollBar::Timer1_Timer() { Behaviour::Step(*this); }

}  // namespace twipkit
