/*
 * Assembles a scroll bar from a track picture that holds a label and a thumb image, two arrow
 * boxes and a timer. Pointer events and timer ticks arrive in small handlers that pass the bar
 * itself to DrScrollBarBehaviour, together with the arrow box and pressed flag concerned, so the
 * shared template works on this bar's own members. What is settled here is which parts exist,
 * which box belongs to which flag, and how wide the bounds are. Initialize has to save the
 * cursor's clipping before a drag ends, because that saved rectangle is what the cursor gets back.
 */
#include "scrollbars/dr/ControlHScrollBarDR.h"

#include <utility>

#include "host/values/Numeric.h"
#include "host/widgets/APi.h"
#include "scrollbars/dr/DrScrollBarBehaviour.h"

namespace twipkit {
namespace {

using Behaviour = DrScrollBarBehaviour<ControlHScrollBarDR>;

}  // namespace

// Members are initialised in the order the class declares them, whatever this list says. PictImg
// must be declared before LblSlider and ImgCurseur, which are added to it as children.
ControlHScrollBarDR::ControlHScrollBarDR(std::string name)
    : CompositeControl(std::move(name)),
      Timer1(Add<IntervalTimer>("Timer1")),
      PictDroite(Add<PictureBox>("PictDroite")),
      PictGauche(Add<PictureBox>("PictGauche")),
      PictImg(Add<PictureBox>("PictImg")),
      LblSlider(PictImg.Add<Label>("LblSlider")),
      ImgCurseur(PictImg.Add<Image>("ImgCurseur")) {
  Behaviour::SetUp(*this, PictGauche, PictDroite);
  // Connecting comes after SetUp, so an event raised while the parts are being set up reaches none
  // of these handlers.
  ConnectHandlers();
}

void ControlHScrollBarDR::ConnectHandlers() {
  // The track is worked through LblSlider alone; no handler is connected to PictImg or ImgCurseur.
  LblSlider.MouseDown.Connect(this, &ControlHScrollBarDR::LblSlider_MouseDown);
  LblSlider.MouseMove.Connect(this, &ControlHScrollBarDR::LblSlider_MouseMove);
  LblSlider.MouseUp.Connect(this, &ControlHScrollBarDR::LblSlider_MouseUp);
  PictGauche.MouseDown.Connect(this, &ControlHScrollBarDR::PictGauche_MouseDown);
  PictGauche.MouseUp.Connect(this, &ControlHScrollBarDR::PictGauche_MouseUp);
  PictDroite.MouseDown.Connect(this, &ControlHScrollBarDR::PictDroite_MouseDown);
  PictDroite.MouseUp.Connect(this, &ControlHScrollBarDR::PictDroite_MouseUp);
  Timer1.Timer.Connect(this, &ControlHScrollBarDR::Timer1_Timer);
}

void ControlHScrollBarDR::Triangle(PictureBox& Img, const float& Width, const float& Height,
                                   const std::string& Fleche, const int16_t& Couleur) {
  Behaviour::Triangle(Img, Width, Height, Fleche, Couleur);
}

int16_t ControlHScrollBarDR::Value() const { return m_value; }
void ControlHScrollBarDR::Value(int16_t vNewValue) { Behaviour::Value(*this, vNewValue); }

void ControlHScrollBarDR::DelayRep(int16_t vNewValue) { m_delayRep = vNewValue; }

// Both bounds are 16 bits here; beyond that (or NaN) they saturate rather than wrap.
void ControlHScrollBarDR::Max(float vNewValue) { m_max = ToInt16(vNewValue); }
// A float holds every 16-bit integer exactly, so a bound reads back as stored: Max set to 40000 is
// kept, and returned, as 32767.
float ControlHScrollBarDR::Max() const { return static_cast<float>(m_max); }
void ControlHScrollBarDR::Min(float vNewValue) { m_min = ToInt16(vNewValue); }
float ControlHScrollBarDR::Min() const { return static_cast<float>(m_min); }

void ControlHScrollBarDR::Large(int32_t vNewValue) { m_large = vNewValue; }

void ControlHScrollBarDR::KeyDown(Key key, int16_t shift) { Behaviour::KeyDown(*this, key, shift); }

bool ControlHScrollBarDR::WheelTurned(int32_t notches) {
  return Behaviour::WheelTurned(*this, notches);
}

// The clipping is taken once here, not at the start of each drag, so a drag's end restores what
// was in force at this moment.
void ControlHScrollBarDR::Initialize() { APi::GetClipCursor(m_savedClip); }

// An unloaded bar in the middle of a drag gives the cursor back: nothing else could.
void ControlHScrollBarDR::Terminate() { Behaviour::Terminate(*this); }

void ControlHScrollBarDR::Resize() { Behaviour::Resize(*this, PictGauche, PictDroite); }

// TrackDrag::Begin calls this through the bar's type, with the thumb's position along the track as
// o and the pointer's as p, and keeps the result as the drag's anchor.
float ControlHScrollBarDR::PointerOffset(const PictureBox& track, float o, float p) {
  return Behaviour::PointerOffset(track, o, p);
}

void ControlHScrollBarDR::LblSlider_MouseDown(int16_t& Button, int16_t&, float& X, float& Y) {
  Behaviour::PressTrack(*this, Button, X, Y);
}

void ControlHScrollBarDR::LblSlider_MouseMove(int16_t& Button, int16_t&, float& X, float& Y) {
  Behaviour::MoveOnTrack(*this, Button, X, Y);
}

void ControlHScrollBarDR::LblSlider_MouseUp(int16_t& Button, int16_t&, float&, float&) {
  Behaviour::ReleaseOnTrack(*this, Button);
}

// The button is not passed on, so a press of any button counts as holding the box.
void ControlHScrollBarDR::PictGauche_MouseDown(int16_t&, int16_t&, float&, float&) {
  Behaviour::HoldArrowBox(*this, m_decPressed, PictGauche, "<");
}

// The release has to name the same flag and box as the press above, or the box would stay held.
void ControlHScrollBarDR::PictGauche_MouseUp(int16_t&, int16_t&, float&, float&) {
  Behaviour::ReleaseArrowBox(*this, m_decPressed, PictGauche, "<");
}

void ControlHScrollBarDR::PictDroite_MouseDown(int16_t&, int16_t&, float&, float&) {
  Behaviour::HoldArrowBox(*this, m_incPressed, PictDroite, ">");
}

void ControlHScrollBarDR::PictDroite_MouseUp(int16_t&, int16_t&, float&, float&) {
  Behaviour::ReleaseArrowBox(*this, m_incPressed, PictDroite, ">");
}

// The tick is handed only the bar, so what it needs to know about a held box must already be in
// the bar's members.
void ControlHScrollBarDR::Timer1_Timer() { Behaviour::Tick(*this); }

void ControlHScrollBarDR::StepThumb() { Behaviour::StepThumb(*this); }

}  // namespace twipkit
