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

// A horizontal scroll bar with gradient faces: a left arrow box, a track with a thumb that
// follows presses and drags (the cursor confined to the track while dragging), and a right
// arrow box that steps while held, after a delay. The value runs from Min at the left to
// Max at the right, in 16 bits, and is reported through Change whenever it changes.
class TWIPKIT_API ControlHScrollBarDR : public CompositeControl,
                                        private DrScrollBarState<int16_t, int32_t> {
 public:
  explicit ControlHScrollBarDR(std::string name);

  // Draws an arrow of Width x Height twips centred on Img, in palette colour Couleur: "<"
  // points left, ">" right; any other text only sets Img's foreground colour.
  void Triangle(PictureBox& Img, const float& Width, const float& Height, const std::string& Fleche,
                const int16_t& Couleur);
  int16_t Value() const;
  // Presses the track where vNewValue lies by the scale of the last Resize; the value that
  // results is the one the thumb's new place maps to.
  void Value(int16_t vNewValue);
  // Milliseconds a held arrow box waits before it repeats.
  void DelayRep(int16_t vNewValue);
  void Max(float vNewValue);
  float Max() const;
  void Min(float vNewValue);
  float Min() const;
  // Twips along the track that one step of an arrow box moves.
  void Large(int32_t vNewValue);

  // The keys of the focused bar: Up or Left and Down or Right step as a click on an arrow
  // box does, Page Up and Page Down step a page (as many steps as make up the thumb's
  // length), Home and End go to Min and Max through a press on the track's end zones.
  void KeyDown(Key key, int16_t shift) override;
  // A click's step per notch, away from the user toward Min.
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
  friend class ScrollBarBehaviour<ControlHScrollBarDR>;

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
