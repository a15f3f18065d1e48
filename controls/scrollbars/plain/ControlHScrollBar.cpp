// SPDX-License-Identifier: MIT
#include "twipkit/controls/scrollbars/plain/ControlHScrollBar.h"

#include <utility>

#include "twipkit/controls/scrollbars/ScrollBarBehaviour.h"

namespace twipkit {
namespace {

using Behaviour = ScrollBarBehaviour<ControlHScrollBar>;

}  // namespace

// Joins a horizontal bar's widgets and state to the shared scroll behaviour. After the children
// exist, SetUp prepares them and the events are connected; each handler then passes its event on,
// with the bar or the parts of it that the work needs. An arrow box and the timer cooperate
// through the pressed flags: the mouse handlers set and clear them, and the ticks move the thumb.
// The children are created in the order the class declares them, with PictImg before the label and
// the thumb image that are added to it.
ControlHScrollBar::ControlHScrollBar(std::string name)
    : CompositeControl(std::move(name)),
      Timer1(Add<IntervalTimer>("Timer1")),
      PictDroite(Add<PictureBox>("PictDroite")),
      PictGauche(Add<PictureBox>("PictGauche")),
      PictImg(Add<PictureBox>("PictImg")),
      LblSlider(PictImg.Add<Label>("LblSlider")),
      ImgCurseur(PictImg.Add<Image>("ImgCurseur")) {
  // PictGauche goes first although PictDroite is created first: the order of the arguments, not of
  // creation, says which box leads toward Min.
  Behaviour::SetUp(*this, PictGauche, PictDroite, Timer1);
  ConnectHandlers();
}

// Presses and drags on the track reach the bar through LblSlider; PictImg and ImgCurseur have no
// handlers connected here.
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

// Takes no colour, so a caller sets Img's foreground colour before the call. The bar's state isn't
// used, and Img may be a box other than the two arrow boxes.
void ControlHScrollBar::Triangle(PictureBox& Img, const float& X, const float& Y,
                                 const float& Width, const float& Height,
                                 const std::string& Fleche) {
  Behaviour::Triangle(Img, X, Y, Width, Height, Fleche);
}

int16_t ControlHScrollBar::Value() const { return Behaviour::Value(*this); }
void ControlHScrollBar::Value(int16_t vNewValue) { Behaviour::Value(*this, vNewValue); }
// Hands over the timer and not the bar, so writing false stops the ticks but leaves track presses,
// keys and the wheel working.
void ControlHScrollBar::Enabled(bool vNewValue) { Behaviour::Enabled(Timer1, vNewValue); }
void ControlHScrollBar::Max(float vNewValue) { Behaviour::Max(*this, vNewValue); }
float ControlHScrollBar::Max() const { return static_cast<float>(m_max); }
void ControlHScrollBar::Min(float vNewValue) { Behaviour::Min(*this, vNewValue); }
float ControlHScrollBar::Min() const { return static_cast<float>(m_min); }
// Stores the step without a range check and without moving the thumb.
void ControlHScrollBar::Large(int16_t vNewValue) { m_large = vNewValue; }

void ControlHScrollBar::KeyDown(Key key, int16_t shift) { Behaviour::KeyDown(*this, key, shift); }
bool ControlHScrollBar::WheelTurned(int32_t notches) {
  return Behaviour::WheelTurned(*this, notches);
}

void ControlHScrollBar::Initialize() { Behaviour::Initialize(*this); }
void ControlHScrollBar::Terminate() { Behaviour::Terminate(*this); }
// Has to name the boxes in the same order as SetUp, left before right.
void ControlHScrollBar::Resize() { Behaviour::Resize(*this, PictGauche, PictDroite); }

float ControlHScrollBar::PointerOffset(const PictureBox& track, float o, float p) {
  return Behaviour::PointerOffset(track, o, p);
}

void ControlHScrollBar::StepThumb() { Behaviour::StepThumb(*this); }

// Both coordinates are passed although the bar is horizontal; the shared routine has the same form
// for either direction.
void ControlHScrollBar::LblSlider_MouseDown(int16_t&, int16_t&, float& X, float& Y) {
  Behaviour::PressTrack(*this, X, Y);
}

void ControlHScrollBar::LblSlider_MouseMove(int16_t& Button, int16_t&, float& X, float& Y) {
  Behaviour::MoveOnTrack(*this, Button, X, Y);
}

// The release passes Button but no position, so the thumb's last place comes from the press or the
// moves before it.
void ControlHScrollBar::LblSlider_MouseUp(int16_t& Button, int16_t&, float&, float&) {
  Behaviour::ReleaseOnTrack(*this, Button);
}

// Marks the left box held through m_decPressed. With the timer stopped, no step follows from the
// press.
void ControlHScrollBar::PictGauche_MouseDown(int16_t&, int16_t&, float&, float&) {
  Behaviour::HoldArrowBox(*this, m_decPressed, PictGauche, "<", Timer1);
}

// Must clear the same flag that the press set; a flag left on would let the ticks go on stepping
// after the release.
void ControlHScrollBar::PictGauche_MouseUp(int16_t&, int16_t&, float&, float&) {
  Behaviour::ReleaseArrowBox(m_decPressed, PictGauche, "<", Timer1);
}

void ControlHScrollBar::PictDroite_MouseDown(int16_t&, int16_t&, float&, float&) {
  Behaviour::HoldArrowBox(*this, m_incPressed, PictDroite, ">", Timer1);
}

void ControlHScrollBar::PictDroite_MouseUp(int16_t&, int16_t&, float&, float&) {
  Behaviour::ReleaseArrowBox(m_incPressed, PictDroite, ">", Timer1);
}

// Runs on every tick, held box or not, so the pressed flags decide whether the thumb moves.
void ControlHScrollBar::Timer1_Timer() { Behaviour::Tick(*this, Timer1); }

}  // namespace twipkit
