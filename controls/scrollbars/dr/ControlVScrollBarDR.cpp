// SPDX-License-Identifier: MIT
#include "twipkit/controls/scrollbars/dr/ControlVScrollBarDR.h"

#include <utility>

#include "twipkit/controls/scrollbars/ScrollBarBehaviour.h"

namespace twipkit {
namespace {

using Behaviour = ScrollBarBehaviour<ControlVScrollBarDR>;

}  // namespace

// Joins a vertical bar's widgets and state to the shared scroll behaviour. The constructor creates
// the children, then lets SetUp prepare them, then connects their events. From there presses,
// drags, timer ticks, keys and the wheel arrive here and are passed on with the bar itself, so the
// behaviour can read and change the state held in the private base. The references are bound in
// the order the class declares them, and PictImg has to stay ahead of LblSlider and ImgCurseur
// because both are added to it.
ControlVScrollBarDR::ControlVScrollBarDR(std::string name)
    : CompositeControl(std::move(name)),
      PictImg(Add<PictureBox>("PictImg")),
      LblSlider(PictImg.Add<Label>("LblSlider")),
      ImgCurseur(PictImg.Add<Image>("ImgCurseur")),
      PictHaut(Add<PictureBox>("PictHaut")),
      PictBas(Add<PictureBox>("PictBas")),
      Timer1(Add<IntervalTimer>("Timer1")) {
  // The box that moves toward Min goes first and the one toward Max second, the same order as in
  // Resize.
  Behaviour::SetUp(*this, PictHaut, PictBas, Timer1);
  ConnectHandlers();
}

// Track events are taken from LblSlider alone; neither PictImg nor the thumb ImgCurseur has a
// handler connected here.
void ControlVScrollBarDR::ConnectHandlers() {
  LblSlider.MouseDown.Connect(this, &ControlVScrollBarDR::LblSlider_MouseDown);
  LblSlider.MouseMove.Connect(this, &ControlVScrollBarDR::LblSlider_MouseMove);
  LblSlider.MouseUp.Connect(this, &ControlVScrollBarDR::LblSlider_MouseUp);
  PictHaut.MouseDown.Connect(this, &ControlVScrollBarDR::PictHaut_MouseDown);
  PictHaut.MouseUp.Connect(this, &ControlVScrollBarDR::PictHaut_MouseUp);
  PictBas.MouseDown.Connect(this, &ControlVScrollBarDR::PictBas_MouseDown);
  PictBas.MouseUp.Connect(this, &ControlVScrollBarDR::PictBas_MouseUp);
  Timer1.Timer.Connect(this, &ControlVScrollBarDR::Timer1_Timer);
}

void ControlVScrollBarDR::Triangle(PictureBox& Img, const float& Width, const float& Height,
                                   const std::string& Fleche, const int16_t& Couleur) {
  Behaviour::CentredTriangle(Img, Width, Height, Fleche, Couleur);
}

// Change hands out 32 bits but this reader 16: at a value of 40000 a handler of Change sees 40000,
// while this returns 32767.
int16_t ControlVScrollBarDR::Value() const { return Behaviour::Value(*this); }
// The 16-bit argument can't name a place beyond 32767; ScrollTo takes 32 bits for that.
void ControlVScrollBarDR::Value(int16_t vNewValue) { Behaviour::Value(*this, vNewValue); }
// Stores the delay and leaves Timer1 alone.
void ControlVScrollBarDR::DelayRep(int16_t vNewValue) { m_delayRep = vNewValue; }
void ControlVScrollBarDR::Max(float vNewValue) { Behaviour::Max(*this, vNewValue); }
float ControlVScrollBarDR::Max() const { return static_cast<float>(m_max); }
void ControlVScrollBarDR::Min(float vNewValue) { Behaviour::Min(*this, vNewValue); }
float ControlVScrollBarDR::Min() const { return static_cast<float>(m_min); }
void ControlVScrollBarDR::Large(float vNewValue) { m_large = vNewValue; }

void ControlVScrollBarDR::KeyDown(Key key, int16_t shift) { Behaviour::KeyDown(*this, key, shift); }
bool ControlVScrollBarDR::WheelTurned(int32_t notches) {
  return Behaviour::WheelTurned(*this, notches);
}
void ControlVScrollBarDR::ScrollTo(int32_t target) { Behaviour::ScrollTo(*this, target); }

void ControlVScrollBarDR::Initialize() { Behaviour::Initialize(*this); }
void ControlVScrollBarDR::Terminate() { Behaviour::Terminate(*this); }
// The Value writer places its argument by the scale this call leaves behind, so a changed track
// length matters to later writes too.
void ControlVScrollBarDR::Resize() { Behaviour::Resize(*this, PictHaut, PictBas); }

float ControlVScrollBarDR::PointerOffset(const PictureBox& track, float o, float p) {
  return Behaviour::PointerOffset(track, o, p);
}

void ControlVScrollBarDR::StepThumb() { Behaviour::StepThumb(*this); }

// The button isn't passed on, so the press is handled the same way whichever button raised it.
void ControlVScrollBarDR::LblSlider_MouseDown(int16_t&, int16_t&, float& X, float& Y) {
  Behaviour::PressTrack(*this, X, Y);
}

// Button goes along here so that a drag can be told from the pointer merely passing over the
// track.
void ControlVScrollBarDR::LblSlider_MouseMove(int16_t& Button, int16_t&, float& X, float& Y) {
  Behaviour::MoveOnTrack(*this, Button, X, Y);
}

void ControlVScrollBarDR::LblSlider_MouseUp(int16_t& Button, int16_t&, float&, float&) {
  Behaviour::ReleaseOnTrack(*this, Button);
}

// The pressed flag, box and arrow text are passed separately so one routine serves both boxes; "<"
// is the up arrow here.
void ControlVScrollBarDR::PictHaut_MouseDown(int16_t&, int16_t&, float&, float&) {
  Behaviour::HoldArrowBox(*this, m_decPressed, PictHaut, "<", Timer1);
}

// Gets no bar, unlike the hold: letting go works on the flag, the box and the timer.
void ControlVScrollBarDR::PictHaut_MouseUp(int16_t&, int16_t&, float&, float&) {
  Behaviour::ReleaseArrowBox(m_decPressed, PictHaut, "<", Timer1);
}

void ControlVScrollBarDR::PictBas_MouseDown(int16_t&, int16_t&, float&, float&) {
  Behaviour::HoldArrowBox(*this, m_incPressed, PictBas, ">", Timer1);
}

void ControlVScrollBarDR::PictBas_MouseUp(int16_t&, int16_t&, float&, float&) {
  Behaviour::ReleaseArrowBox(m_incPressed, PictBas, ">", Timer1);
}

// The timer event doesn't say which box is held; the two pressed flags carry that from the mouse
// handlers to the tick.
void ControlVScrollBarDR::Timer1_Timer() { Behaviour::Tick(*this, Timer1); }

}  // namespace twipkit
