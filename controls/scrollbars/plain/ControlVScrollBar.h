// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "twipkit/Export.h"
#include "twipkit/controls/scrollbars/ScrollBarState.h"
#include "twipkit/host/values/Event.h"
#include "twipkit/host/widgets/CompositeControl.h"
#include "twipkit/host/widgets/IntervalTimer.h"
#include "twipkit/host/widgets/Label.h"
#include "twipkit/host/widgets/PictureBox.h"

namespace twipkit {

template <typename Bar>
class ScrollBarBehaviour;

// A vertical scroll bar with a round thumb face: an up arrow box, a gradient track on which
// the face is drawn wherever the thumb is pressed or dragged to (the cursor confined to the
// track while dragging), and a down arrow box; a held box steps at once, again after 50 ms,
// then as fast as the timer ticks. The value runs from Min at the top to Max at the bottom,
// in 16 bits, and is reported through Change after every press, drag move and step.
class TWIPKIT_API ControlVScrollBar : public CompositeControl,
                                      private ScrollBarState<int16_t, int16_t> {
 public:
  explicit ControlVScrollBar(std::string name);

  // Draws an arrow in palette colour Couleur in the box of Width x Height twips at (X, Y)
  // on Img: "<" points up, ">" down; any other text only sets Img's foreground colour.
  void Triangle(PictureBox& Img, const float& X, const float& Y, const float& Width,
                const float& Height, const std::string& Fleche, const int16_t& Couleur);
  int16_t Value() const;
  // Presses the track where vNewValue lies by the scale of the last Resize; the value that
  // results is the one the thumb's new place maps to.
  void Value(int16_t vNewValue);
  // Starts or stops the repeat timer at 1 ms; while no arrow box is held its ticks do
  // nothing.
  void Enabled(bool vNewValue);
  void Max(float vNewValue);
  float Max() const;
  void Min(float vNewValue);
  float Min() const;
  // Twips along the track that one step of an arrow box moves.
  void Large(int16_t vNewValue);

  // The keys of the focused bar: Up or Left and Down or Right take one arrow step, Page Up
  // and Page Down press the track a thumb's length before or after the thumb's centre, Home
  // and End go to Min and Max through a press on the track's end zones.
  void KeyDown(Key key, int16_t shift) override;
  // An arrow step per notch, away from the user toward Min.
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
  friend class ScrollBarBehaviour<ControlVScrollBar>;

  void LblSlider_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
  void LblSlider_MouseMove(int16_t& Button, int16_t& Shift, float& X, float& Y);
  void LblSlider_MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y);
  void PictHaut_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
  void PictHaut_MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y);
  void PictBas_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
  void PictBas_MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y);
  void TimerRep_Timer();

  void StepThumb();
  static float PointerOffset(const PictureBox& track, float o, float p);

  void ConnectHandlers();

  PictureBox& picFace;
  PictureBox& PictImg;
  Label& LblSlider;
  Label& ImgCurseur;
  PictureBox& PictHaut;
  PictureBox& PictBas;
  IntervalTimer& TimerRep;
};

}  // namespace twipkit
