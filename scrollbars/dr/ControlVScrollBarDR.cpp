/*
 * Assembles a scroll bar whose range may go beyond 16 bits, from a track with a label and a thumb
 * image, two arrow boxes and a timer. Input on the label and the boxes, keys, the wheel and timer
 * ticks are all forwarded to DrScrollBarBehaviour, which acts on the bar passed to it. The upper
 * bound is 32 bits wide while Value speaks 16 bits, so ScrollTo exists beside it for targets Value
 * cannot express. Initialize stores the cursor's clipping, which the end of a drag puts back.
 */
#include "scrollbars/dr/ControlVScrollBarDR.h"

#include <utility>

#include "host/values/Numeric.h"
#include "host/widgets/APi.h"
#include "scrollbars/dr/DrScrollBarBehaviour.h"

namespace twipkit {
namespace {

using Behaviour = DrScrollBarBehaviour<ControlVScrollBarDR>;

}  // namespace

// The track and its two children come first and the timer last in this list, but the declaration
// order in the class decides. It must keep PictImg ahead of LblSlider and ImgCurseur.
ControlVScrollBarDR::ControlVScrollBarDR(std::string name)
    : CompositeControl(std::move(name)),
      PictImg(Add<PictureBox>("PictImg")),
      LblSlider(PictImg.Add<Label>("LblSlider")),
      ImgCurseur(PictImg.Add<Image>("ImgCurseur")),
      PictHaut(Add<PictureBox>("PictHaut")),
      PictBas(Add<PictureBox>("PictBas")),
      Timer1(Add<IntervalTimer>("Timer1")) {
  // The box for decreasing is passed first and the one for increasing second; Resize passes them
  // in the same order, and the two calls must agree.
  Behaviour::SetUp(*this, PictHaut, PictBas);
  ConnectHandlers();
}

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
  Behaviour::Triangle(Img, Width, Height, Fleche, Couleur);
}

// A value beyond 16 bits cannot be read as one; it saturates at the nearer end.
int16_t ControlVScrollBarDR::Value() const { return NarrowToInt16(m_value); }
// Reading and writing differ in reach: a position of 40000 reads as 32767, and writing that back
// asks for 32767, not 40000. Code that must keep the full position should use ScrollTo.
void ControlVScrollBarDR::Value(int16_t vNewValue) { Behaviour::Value(*this, vNewValue); }

void ControlVScrollBarDR::DelayRep(int16_t vNewValue) { m_delayRep = vNewValue; }

// Bounds beyond their width (or NaN) saturate rather than wrap: Max at 32 bits, Min at 16.
void ControlVScrollBarDR::Max(float vNewValue) { m_max = ToInt32(vNewValue); }
// A float cannot hold every 32-bit integer: a Max saturated at 2147483647 reads back as
// 2147483648.
float ControlVScrollBarDR::Max() const { return static_cast<float>(m_max); }
void ControlVScrollBarDR::Min(float vNewValue) { m_min = ToInt16(vNewValue); }
float ControlVScrollBarDR::Min() const { return static_cast<float>(m_min); }

// The step is kept as the float it was given, without the conversion the bounds go through.
void ControlVScrollBarDR::Large(float vNewValue) { m_large = vNewValue; }

void ControlVScrollBarDR::KeyDown(Key key, int16_t shift) { Behaviour::KeyDown(*this, key, shift); }

bool ControlVScrollBarDR::WheelTurned(int32_t notches) {
  return Behaviour::WheelTurned(*this, notches);
}

// Takes a 32-bit target, so it reaches positions between 32767 and a larger Max.
void ControlVScrollBarDR::ScrollTo(int32_t target) { Behaviour::ScrollTo(*this, target); }

void ControlVScrollBarDR::Initialize() { APi::GetClipCursor(m_savedClip); }

// An unloaded bar in the middle of a drag gives the cursor back: nothing else could.
void ControlVScrollBarDR::Terminate() { Behaviour::Terminate(*this); }

void ControlVScrollBarDR::Resize() { Behaviour::Resize(*this, PictHaut, PictBas); }

// Has to be callable without an instance, as TrackDrag::Begin does when it turns the thumb's
// position o and the pointer's position p into the anchor.
float ControlVScrollBarDR::PointerOffset(const PictureBox& track, float o, float p) {
  return Behaviour::PointerOffset(track, o, p);
}

void ControlVScrollBarDR::LblSlider_MouseDown(int16_t& Button, int16_t&, float& X, float& Y) {
  Behaviour::PressTrack(*this, Button, X, Y);
}

void ControlVScrollBarDR::LblSlider_MouseMove(int16_t& Button, int16_t&, float& X, float& Y) {
  Behaviour::MoveOnTrack(*this, Button, X, Y);
}

// Only the button matters on release: TrackDrag::Release ends a drag for the left button and
// ignores the others.
void ControlVScrollBarDR::LblSlider_MouseUp(int16_t& Button, int16_t&, float&, float&) {
  Behaviour::ReleaseOnTrack(*this, Button);
}

void ControlVScrollBarDR::PictHaut_MouseDown(int16_t&, int16_t&, float&, float&) {
  // The flag, the box and the mark form one set: m_decPressed goes with PictHaut and "<",
  // m_incPressed with PictBas and ">". Press and release must use the same set.
  Behaviour::HoldArrowBox(*this, m_decPressed, PictHaut, "<");
}

void ControlVScrollBarDR::PictHaut_MouseUp(int16_t&, int16_t&, float&, float&) {
  Behaviour::ReleaseArrowBox(*this, m_decPressed, PictHaut, "<");
}

void ControlVScrollBarDR::PictBas_MouseDown(int16_t&, int16_t&, float&, float&) {
  Behaviour::HoldArrowBox(*this, m_incPressed, PictBas, ">");
}

void ControlVScrollBarDR::PictBas_MouseUp(int16_t&, int16_t&, float&, float&) {
  Behaviour::ReleaseArrowBox(*this, m_incPressed, PictBas, ">");
}

// Both arrow boxes share this one timer, so the tick itself does not say which of them is held.
void ControlVScrollBarDR::Timer1_Timer() { Behaviour::Tick(*this); }

void ControlVScrollBarDR::StepThumb() { Behaviour::StepThumb(*this); }

}  // namespace twipkit
