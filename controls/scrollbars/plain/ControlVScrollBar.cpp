// SPDX-License-Identifier: MIT
#include "twipkit/controls/scrollbars/plain/ControlVScrollBar.h"

#include <utility>

#include "twipkit/controls/scrollbars/ScrollBarBehaviour.h"

namespace twipkit {
namespace {

using Behaviour = ScrollBarBehaviour<ControlVScrollBar>;

}  // namespace

// Joins a vertical bar with a drawn thumb face to the shared scroll behaviour. The constructor
// creates the children, has SetUp prepare them and connects the events, after which the handlers
// pass presses, drags and ticks on to code that works on the bar's state. TimerRep links a press
// on an arrow box to its repeated steps, with the pressed flags telling the ticks which way to go.
// PictImg is declared before LblSlider and ImgCurseur, and must stay so, since both are added to
// it.
ControlVScrollBar::ControlVScrollBar(std::string name)
    : CompositeControl(std::move(name)),
      picFace(Add<PictureBox>("picFace")),
      PictImg(Add<PictureBox>("PictImg")),
      LblSlider(PictImg.Add<Label>("LblSlider")),
      ImgCurseur(PictImg.Add<Label>("ImgCurseur")),
      PictHaut(Add<PictureBox>("PictHaut")),
      PictBas(Add<PictureBox>("PictBas")),
      TimerRep(Add<IntervalTimer>("TimerRep")) {
  // The upper box is passed first as the one toward Min, then the lower one; swapping them here
  // would disagree with the flags the mouse handlers use.
  Behaviour::SetUp(*this, PictHaut, PictBas, TimerRep);
  ConnectHandlers();
}

// LblSlider is the one child of the track whose mouse events are connected; ImgCurseur, a label in
// this bar, has no handler here.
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

// Position and colour both come from the caller, and no state of the bar is used, so the arrow can
// be drawn on a box at a place of the caller's choosing.
void ControlVScrollBar::Triangle(PictureBox& Img, const float& X, const float& Y,
                                 const float& Width, const float& Height, const std::string& Fleche,
                                 const int16_t& Couleur) {
  Behaviour::Triangle(Img, X, Y, Width, Height, Fleche, Couleur);
}

int16_t ControlVScrollBar::Value() const { return Behaviour::Value(*this); }
void ControlVScrollBar::Value(int16_t vNewValue) { Behaviour::Value(*this, vNewValue); }
// Works on the same timer that repeats a held box, so writing false during a hold also stops the
// repeats.
void ControlVScrollBar::Enabled(bool vNewValue) { Behaviour::Enabled(TimerRep, vNewValue); }
void ControlVScrollBar::Max(float vNewValue) { Behaviour::Max(*this, vNewValue); }
float ControlVScrollBar::Max() const { return static_cast<float>(m_max); }
void ControlVScrollBar::Min(float vNewValue) { Behaviour::Min(*this, vNewValue); }
float ControlVScrollBar::Min() const { return static_cast<float>(m_min); }
// The step is in twips along the track, not in units of the value, so how far one step changes the
// value depends on the track's length and the bounds.
void ControlVScrollBar::Large(int16_t vNewValue) { m_large = vNewValue; }

void ControlVScrollBar::KeyDown(Key key, int16_t shift) { Behaviour::KeyDown(*this, key, shift); }
bool ControlVScrollBar::WheelTurned(int32_t notches) {
  return Behaviour::WheelTurned(*this, notches);
}

void ControlVScrollBar::Initialize() { Behaviour::Initialize(*this); }
void ControlVScrollBar::Terminate() { Behaviour::Terminate(*this); }
// Renews the scale between track and value, which the Value writer depends on.
void ControlVScrollBar::Resize() { Behaviour::Resize(*this, PictHaut, PictBas); }

float ControlVScrollBar::PointerOffset(const PictureBox& track, float o, float p) {
  return Behaviour::PointerOffset(track, o, p);
}

void ControlVScrollBar::StepThumb() { Behaviour::StepThumb(*this); }

void ControlVScrollBar::LblSlider_MouseDown(int16_t&, int16_t&, float& X, float& Y) {
  Behaviour::PressTrack(*this, X, Y);
}

// Arrives for moves over the track in general, so Button is needed to recognise a drag.
void ControlVScrollBar::LblSlider_MouseMove(int16_t& Button, int16_t&, float& X, float& Y) {
  Behaviour::MoveOnTrack(*this, Button, X, Y);
}

void ControlVScrollBar::LblSlider_MouseUp(int16_t& Button, int16_t&, float&, float&) {
  Behaviour::ReleaseOnTrack(*this, Button);
}

// Takes the whole bar because the first step happens during the press itself, before the timer has
// ticked.
void ControlVScrollBar::PictHaut_MouseDown(int16_t&, int16_t&, float&, float&) {
  Behaviour::HoldArrowBox(*this, m_decPressed, PictHaut, "<", TimerRep);
}

// Is given the flag and timer of the matching press, so that the repeats end with the release.
void ControlVScrollBar::PictHaut_MouseUp(int16_t&, int16_t&, float&, float&) {
  Behaviour::ReleaseArrowBox(m_decPressed, PictHaut, "<", TimerRep);
}

// Mirrors the upper box with m_incPressed and ">", which points down in this bar.
void ControlVScrollBar::PictBas_MouseDown(int16_t&, int16_t&, float&, float&) {
  Behaviour::HoldArrowBox(*this, m_incPressed, PictBas, ">", TimerRep);
}

void ControlVScrollBar::PictBas_MouseUp(int16_t&, int16_t&, float&, float&) {
  Behaviour::ReleaseArrowBox(m_incPressed, PictBas, ">", TimerRep);
}

// Serves both the wait before the first repeat and the fast repeats after it, so the behaviour is
// given the timer along with the bar.
void ControlVScrollBar::TimerRep_Timer() { Behaviour::Tick(*this, TimerRep); }

}  // namespace twipkit
