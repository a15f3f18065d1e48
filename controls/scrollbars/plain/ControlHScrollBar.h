// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "twipkit/Export.h"
#include "twipkit/controls/scrollbars/ScrollBarState.h"
#include "twipkit/host/values/Event.h"
#include "twipkit/host/widgets/CompositeControl.h"
#include "twipkit/host/widgets/Image.h"
#include "twipkit/host/widgets/IntervalTimer.h"
#include "twipkit/host/widgets/Label.h"
#include "twipkit/host/widgets/PictureBox.h"

namespace twipkit {

template <typename Bar>
class ScrollBarBehaviour;

// A horizontal scroll bar with gradient faces: a left arrow box, a track with an image
// thumb that follows presses and drags (the cursor confined to the track while dragging),
// and a right arrow box. The arrow boxes only mark themselves held; the bar's timer steps
// the thumb on every tick while one is held, once the owner has written Enabled true. The
// value runs from Min at the left to Max at the right, in 16 bits, and is reported through
// Change after every press, drag move and step.
class TWIPKIT_API ControlHScrollBar : public CompositeControl,
                                      private ScrollBarState<int16_t, int16_t> {
 public:
  explicit ControlHScrollBar(std::string name);

  // Draws an arrow in Img's foreground colour in the box of Width x Height twips at (X, Y):
  // "<" points left, ">" right; any other text draws nothing.
  void Triangle(PictureBox& Img, const float& X, const float& Y, const float& Width,
                const float& Height, const std::string& Fleche);
  int16_t Value() const;
  // Presses the track where vNewValue lies by the scale of the last Resize; the value that
  // results is the one the thumb's new place maps to.
  void Value(int16_t vNewValue);
  // Starts or stops the stepping timer at 1 ms: until it runs the arrow boxes do nothing.
  void Enabled(bool vNewValue);
  void Max(float vNewValue);
  float Max() const;
  void Min(float vNewValue);
  float Min() const;
  // Twips along the track that one step of an arrow box moves.
  void Large(int16_t vNewValue);

  // The keys of the focused bar: Up or Left and Down or Right take one arrow step (also
  // while the timer the arrow boxes need does not run), Page Up and Page Down press the
  // track a thumb's length before or after the thumb's centre, Home and End go to Min and
  // Max through a press on the track's end zones.
  void KeyDown(Key key, int16_t shift) override;
  // An arrow step per notch, away from the user toward Min, with or without the timer.
  bool WheelTurned(int32_t notches) override;

  // Raised with the bar's own value; a handler that assigns to it changes the value.
  Event<int16_t&> Change;

 protected:
  void Initialize() override;
  void Terminate() override;
  void Resize() override;

 private:
  // The handlers and procedures below hand their work to the behaviour every scroll bar
  // shares, which works on the bar's state.
  friend class ScrollBarBehaviour<ControlHScrollBar>;

  void LblSlider_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
  void LblSlider_MouseMove(int16_t& Button, int16_t& Shift, float& X, float& Y);
  void LblSlider_MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y);
  void PictGauche_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
  void PictGauche_MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y);
  void PictDroite_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
  void PictDroite_MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y);
  void Timer1_Timer();

  void StepThumb();
  static float PointerOffset(const PictureBox& track, float o, float p);

  void ConnectHandlers();

  IntervalTimer& Timer1;
  PictureBox& PictDroite;
  PictureBox& PictGauche;
  PictureBox& PictImg;
  Label& LblSlider;
  Image& ImgCurseur;
};

}  // namespace twipkit
