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

// A vertical scroll bar with gradient faces: an up arrow box, a track with a thumb that
// follows presses and drags (the cursor confined to the track while dragging), and a down
// arrow box that steps while held, after a delay. The value runs from Min at the top to
// Max at the bottom and is reported through Change whenever it changes.
class TWIPKIT_API ControlVScrollBarDR : public CompositeControl,
                                        private DrScrollBarState<int32_t, float> {
 public:
  explicit ControlVScrollBarDR(std::string name);

  // Draws an arrow of Width x Height twips centred on Img, in palette colour Couleur: "<"
  // points up, ">" down; any other text only sets Img's foreground colour.
  void Triangle(PictureBox& Img, const float& Width, const float& Height, const std::string& Fleche,
                const int16_t& Couleur);
  // The value, saturated to 16 bits.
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
  void Large(float vNewValue);

  // The keys of the focused bar: Up or Left and Down or Right step as a click on an arrow
  // box does, Page Up and Page Down step a page (as many steps as make up the thumb's
  // length), Home and End go to Min and Max through a press on the track's end zones.
  void KeyDown(Key key, int16_t shift) override;
  // A click's step per notch, away from the user toward Min.
  bool WheelTurned(int32_t notches) override;
  // Centres the thumb where target lies on the track, as a press there would, so that the
  // value becomes target itself (held within the bounds), raising Change if it changed; the
  // Value writer lands on the value its scale maps to instead. The next arrow step starts
  // from the thumb's centre, as after a drag. For owners that scroll by whole values; while
  // the thumb is dragged it follows the pointer alone and this does nothing.
  void ScrollTo(int32_t target);

  // Raised with the bar's own value; a handler that assigns to it changes the value.
  Event<int32_t&> Change;

 protected:
  void Initialize() override;
  void Terminate() override;
  void Resize() override;

 private:
  // The handlers and procedures below hand their work to the behaviour every scroll bar
  // shares, which works on the bar's state.
  friend class ScrollBarBehaviour<ControlVScrollBarDR>;

  void LblSlider_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
  void LblSlider_MouseMove(int16_t& Button, int16_t& Shift, float& X, float& Y);
  void LblSlider_MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y);
  void PictHaut_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
  void PictHaut_MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y);
  void PictBas_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
  void PictBas_MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y);
  void Timer1_Timer();

  void StepThumb();
  static float PointerOffset(const PictureBox& track, float o, float p);

  void ConnectHandlers();

  PictureBox& PictImg;
  Label& LblSlider;
  Image& ImgCurseur;
  PictureBox& PictHaut;
  PictureBox& PictBas;
  IntervalTimer& Timer1;
};

}  // namespace twipkit
