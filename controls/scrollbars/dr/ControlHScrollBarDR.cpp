// SPDX-License-Identifier: MIT
#include "twipkit/controls/scrollbars/dr/ControlHScrollBarDR.h"

#include <utility>

#include "twipkit/controls/scrollbars/ScrollBarBehaviour.h"

namespace twipkit {
namespace {

using Behaviour = ScrollBarBehaviour<ControlHScrollBarDR>;

}  // namespace

// Assembles a scroll bar from two arrow boxes, a repeat timer and a track box holding a label and
// an image, and forwards nearly all its work to ScrollBarBehaviour. The constructor creates the
// children, has Behaviour set up the arrows and timer, and only then connects the events. Mouse
// events on the label become track presses, moves and releases; those on the arrow boxes start and
// stop a hold, and both holds share Timer1. The bar passes itself along in most calls, so its
// fields are the state Behaviour works on.
ControlHScrollBarDR::ControlHScrollBarDR(std::string name)
    : CompositeControl(std::move(name)),
      Timer1(Add<IntervalTimer>("Timer1")),
      PictDroite(Add<PictureBox>("PictDroite")),
      PictGauche(Add<PictureBox>("PictGauche")),
      PictImg(Add<PictureBox>("PictImg")),
      LblSlider(PictImg.Add<Label>("LblSlider")),
      ImgCurseur(PictImg.Add<Image>("ImgCurseur")) {
  // PictImg has to be declared before LblSlider and ImgCurseur in the class, because members
  // initialise in declaration order and both are added through it.
  Behaviour::SetUp(*this, PictGauche, PictDroite, Timer1);
  ConnectHandlers();
}

void ControlHScrollBarDR::ConnectHandlers() {
  // PictImg and ImgCurseur get no handler here: the track is worked through the label's events.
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
  Behaviour::CentredTriangle(Img, Width, Height, Fleche, Couleur);
}

int16_t ControlHScrollBarDR::Value() const { return Behaviour::Value(*this); }
void ControlHScrollBarDR::Value(int16_t vNewValue) { Behaviour::Value(*this, vNewValue); }
void ControlHScrollBarDR::DelayRep(int16_t vNewValue) { m_delayRep = vNewValue; }
void ControlHScrollBarDR::Max(float vNewValue) { Behaviour::Max(*this, vNewValue); }
// A float holds every whole number only up to 16777216, so a larger m_max can come back rounded.
float ControlHScrollBarDR::Max() const { return static_cast<float>(m_max); }
void ControlHScrollBarDR::Min(float vNewValue) { Behaviour::Min(*this, vNewValue); }
float ControlHScrollBarDR::Min() const { return static_cast<float>(m_min); }
// Stored directly like DelayRep, without the call into Behaviour that Min, Max and Value make, so
// setting it does not itself move the thumb.
void ControlHScrollBarDR::Large(int32_t vNewValue) { m_large = vNewValue; }

void ControlHScrollBarDR::KeyDown(Key key, int16_t shift) { Behaviour::KeyDown(*this, key, shift); }
bool ControlHScrollBarDR::WheelTurned(int32_t notches) {
  return Behaviour::WheelTurned(*this, notches);
}

void ControlHScrollBarDR::Initialize() { Behaviour::Initialize(*this); }
void ControlHScrollBarDR::Terminate() { Behaviour::Terminate(*this); }
// The arrow boxes go in the same order as in SetUp, the decrementing one first.
void ControlHScrollBarDR::Resize() { Behaviour::Resize(*this, PictGauche, PictDroite); }

float ControlHScrollBarDR::PointerOffset(const PictureBox& track, float o, float p) {
  return Behaviour::PointerOffset(track, o, p);
}

void ControlHScrollBarDR::StepThumb() { Behaviour::StepThumb(*this); }

void ControlHScrollBarDR::LblSlider_MouseDown(int16_t&, int16_t&, float& X, float& Y) {
  // The button is not passed on, so PressTrack sees only the position.
  Behaviour::PressTrack(*this, X, Y);
}

void ControlHScrollBarDR::LblSlider_MouseMove(int16_t& Button, int16_t&, float& X, float& Y) {
  Behaviour::MoveOnTrack(*this, Button, X, Y);
}

void ControlHScrollBarDR::LblSlider_MouseUp(int16_t& Button, int16_t&, float&, float&) {
  // Here the button matters: TrackDrag::Release, for one, ends a drag only for the left one.
  Behaviour::ReleaseOnTrack(*this, Button);
}

void ControlHScrollBarDR::PictGauche_MouseDown(int16_t&, int16_t&, float&, float&) {
  // The flag, box and arrow text must match those in PictGauche_MouseUp, or the release would
  // clear a different hold from the one begun here.
  Behaviour::HoldArrowBox(*this, m_decPressed, PictGauche, "<", Timer1);
}

void ControlHScrollBarDR::PictGauche_MouseUp(int16_t&, int16_t&, float&, float&) {
  Behaviour::ReleaseArrowBox(m_decPressed, PictGauche, "<", Timer1);
}

void ControlHScrollBarDR::PictDroite_MouseDown(int16_t&, int16_t&, float&, float&) {
  Behaviour::HoldArrowBox(*this, m_incPressed, PictDroite, ">", Timer1);
}

void ControlHScrollBarDR::PictDroite_MouseUp(int16_t&, int16_t&, float&, float&) {
  // Unlike the hold, the release is not given the bar, only the flag, box, text and timer it has
  // to reset.
  Behaviour::ReleaseArrowBox(m_incPressed, PictDroite, ">", Timer1);
}

// The tick carries no direction, as one timer serves both arrows; m_decPressed and m_incPressed
// are what tell the two holds apart.
void ControlHScrollBarDR::Timer1_Timer() { Behaviour::Tick(*this, Timer1); }

}  // namespace twipkit
