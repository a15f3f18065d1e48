// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "twipkit/Export.h"
#include "twipkit/controls/scrollbars/dr/ControlVScrollBarDR.h"
#include "twipkit/host/values/Colour.h"
#include "twipkit/host/values/Event.h"
#include "twipkit/host/values/Keys.h"
#include "twipkit/host/widgets/CompositeControl.h"
#include "twipkit/host/widgets/IntervalTimer.h"
#include "twipkit/host/widgets/Label.h"
#include "twipkit/host/widgets/LabelArray.h"
#include "twipkit/host/widgets/PictureBox.h"
#include "twipkit/host/widgets/Shape.h"
#include "twipkit/host/widgets/TextBox.h"

namespace twipkit {

// A drop-down list: an edit strip with a text field and a drop button, and a panel that
// slides open beneath it with one row label per item, ten at most, scrolled by a DR bar
// beyond that. The row under the pointer is highlighted; a click on it writes it into the
// text field, closes the panel and raises ClickLabel. The open panel closes by itself one
// second after the pointer has left the combo.
//
// The keyboard, while the focus is in the text field: Alt+Down or F4 opens the panel, with
// its slide, or closes it; while it is open, Up and Down move the highlight over the rows
// and scroll the list at its ends, Enter picks as a click on the highlighted row does,
// Escape closes without picking, and a typed character highlights the next item that
// starts with it. A panel the keyboard opened stays open while the pointer is away, until
// a key, a click or the focus leaving the combo closes it. The wheel over the open panel
// scrolls the list an item a notch, through its bar.
class TWIPKIT_API ControlCombo : public CompositeControl {
 public:
  // The most items a 16-bit count can hold; AddItem ignores any beyond.
  static constexpr int32_t kMaxItems = 32767;

  explicit ControlCombo(std::string name);

  // Appends an item; the first ten also get a row. An empty text is ignored.
  void AddItem(const std::string& m_Label);
  // Unloads every row label; the items and every setting stay as they are.
  void RemoveLabel();
  // Draws an arrow of lines Width x Height twips on Img, centred across it, its base or apex
  // offsety twips from the top, in palette colour Couleur: "<" points up, ">" down; any other
  // text only sets Img's foreground colour.
  void Triangle(PictureBox& Img, const int16_t& offsety, const float& Width, const float& Height,
                const std::string& Fleche, const int16_t& Couleur);
  // Shows the item at 0-based Index in the text field and returns it; beyond the items (or
  // below -1, or with none) it returns the empty text and shows nothing.
  std::string ListIndex(int16_t Index);
  // Replaces the item at 0-based Index and shows the rows from the first item again.
  void List(int16_t Index, const std::string& Chaine);
  int16_t ListCount() const;
  // The 1-based number of the item under the highlight: 0 until the panel first opens.
  int16_t ListGetIndex() const;
  // A locked combo still opens and closes, but a click on the panel picks nothing.
  void Locked(int16_t vNewValue);
  // The background of the panel, the edit strip, the text field and the drop button.
  void BackColor(Colour vNewValue);

  Event<> ClickLabel;

  bool PreviewKeyDown(Key key, int16_t shift) override;
  bool PreviewTextInput(std::string_view text) override;
  void FocusWithinChanged(bool within) override;
  bool WheelOverPart(Widget& part, int32_t notches) override;

 protected:
  void Resize() override;
  void Show() override;

 private:
  void CmdSelect_Click();
  void Label1_MouseMove(int16_t& Button, int16_t& Shift, float& X, float& Y);
  void Label1_Click();
  void Timer1_Timer();
  void TimerOff_Timer();
  void VScrollBar_Change(int32_t& m_value);
  void CloseList();

  void SetUpChildren();
  void ConnectHandlers();
  void AddRow(const std::string& caption);
  void ShowBar();
  void SetBarStep();
  void ScrollWindow(int32_t offset);
  void OpenPanel();
  void Slide();
  void ClosePanel();
  void DisarmClose();
  bool WatchChangesNothing() const;
  bool PointerInside(const ScreenPoint& p) const;
  void WatchLeaving(const ScreenPoint& p);
  int16_t HoverColour(const ScreenPoint& p) const;
  void WatchHover(const ScreenPoint& p);
  void DrawDropArrow(int16_t colour);
  bool AddressesSlot(int16_t Index) const;
  // What a slot of the store or a row label holds, the empty text where there is none.
  const std::string& Item(int64_t slot) const;
  const std::string& RowCaption(int32_t row) const;
  int32_t RowCount() const;
  int32_t LoadedRowCount() const { return Labels.Count() - 1; }

  // The keyboard's and the wheel's ways through the handlers the pointer runs.
  void ToggleFromKeyboard();
  bool OpenListKey(Key key);
  void MoveHighlight(int32_t rows);
  void HighlightRow(int32_t row);
  void HighlightItem(int64_t item);
  void ScrollBy(int64_t items);
  // The number of the next item after the highlighted one that starts with the character,
  // going round to the first; 0 when none does.
  int64_t NextItemStartingWith(char32_t typed) const;

  IntervalTimer& TimerOff;
  IntervalTimer& Timer1;
  PictureBox& PictText;
  // The text field comes first: it reaches under the button, which lies in front of it.
  TextBox& Text;
  PictureBox& CmdSelect;
  PictureBox& PictList;
  ControlVScrollBarDR& VScrollBar;
  Label& Label1;
  Shape& Shape1;
  LabelArray Labels;

  int32_t m_count = 0;
  std::vector<std::string> m_items;
  float m_nextTop = 0.0f;
  int16_t m_highlight = 0;
  int32_t m_scroll = 0;
  float m_lastY = 0.0f;
  int16_t m_open = 0;
  int16_t m_locked = 0;
  // The palette colour of the arrow on the button's picture, or kNoArrow while the picture
  // holds none (at creation and after BackColor cleared it).
  static constexpr int16_t kNoArrow = -1;
  int16_t m_arrowColour = kNoArrow;
  // The panel was opened from the keyboard: the pointer watch leaves it open.
  bool m_keyOpened = false;
};

}  // namespace twipkit
