// SPDX-License-Identifier: MIT
#include "twipkit/controls/combo/ControlCombo.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "twipkit/assets/Assets.h"
#include "twipkit/drawing/ArrowFan.h"
#include "twipkit/drawing/PaintedSurface.h"
#include "twipkit/host/pixels/Picture.h"
#include "twipkit/host/values/Boolean16.h"
#include "twipkit/host/values/Numeric.h"
#include "twipkit/host/values/ScreenTypes.h"
#include "twipkit/host/values/TwipBox.h"
#include "twipkit/host/values/Utf8.h"
#include "twipkit/host/widgets/APi.h"
#include "twipkit/host/widgets/Image.h"
#include "twipkit/host/widgets/Services.h"

namespace twipkit {
namespace {

// The grip picture given to the bar, where it is placed among the bar's parts.
constexpr TwipBox kGripBox = {-135.0f, 1800.0f, 510.0f, 510.0f};
// The rows' template label, element 0 of the array the rows are copied from.
constexpr TwipBox kRowTemplateBox = {30.0f, 60.0f, 480.0f, 195.0f};
constexpr float kDesignWidth = 2625.0f;
constexpr float kDesignHeight = 4335.0f;
// The drop button: 225 wide, 15 short of the strip's height and 15 in from its right.
constexpr float kButtonWidth = 225.0f;
constexpr float kButtonInset = 15.0f;
constexpr float kBarWidth = 270.0f;
// Rows are one template height apart plus this gap, which also pads the highlight bar.
constexpr float kRowGap = 15.0f;
constexpr int32_t kMaxRows = 10;
// The bar's step: its length per unit of its range, times this.
constexpr float kStepPerItem = 30.0f;
constexpr int16_t kBarDelayRep = 100;

// The drop arrow, a downward fan 120 twips wide and high whose base lies 40 below the top.
constexpr int16_t kArrowOffset = 40;
constexpr float kArrowSize = 120.0f;
constexpr int16_t kArrowAtRest = 0;
constexpr int16_t kArrowOpen = 10;
constexpr int16_t kArrowHover = 12;

constexpr float kSlideStep = 40.0f;
constexpr int32_t kWatchIntervalMs = 1;
constexpr int32_t kCloseDelayMs = 1000;

// Where the panel remembers the highlight: inside its row, this far under the row's top.
constexpr float kRememberedInset = 15.0f;

constexpr Colour kSurfaceColour = SystemColour(system_colour::kWindow);
const std::string kNoText;

// The first character of a text, its ASCII letters in lower case, so that typing "e"
// finds Essai0; 0 for an empty text.
char32_t FoldedFirst(std::string_view text) {
  if (text.empty()) return 0;
  char32_t code = 0;
  if (utf8::ValidSequence(text, 0, code) == 0) code = utf8::kReplacement;
  return code < 0x80 ? static_cast<char32_t>(std::tolower(static_cast<int>(code))) : code;
}

struct PixelOffset {
  float dx, dy;
};

// The pointer's offset in screen pixels from a surface's client origin.
PixelOffset FromClientOrigin(const ScreenPoint& p, const PictureBox& surface) {
  ScreenPoint o;
  APi::ClientToScreen(surface.hWnd(), o);
  return {static_cast<float>(int64_t{p.x} - o.x), static_cast<float>(int64_t{p.y} - o.y)};
}

}  // namespace

ControlCombo::ControlCombo(std::string name)
    : CompositeControl(std::move(name)),
      TimerOff(Add<IntervalTimer>("TimerOff")),
      Timer1(Add<IntervalTimer>("Timer1")),
      PictText(Add<PictureBox>("PictText")),
      Text(PictText.Add<TextBox>("Text")),
      CmdSelect(PictText.Add<PictureBox>("CmdSelect")),
      PictList(Add<PictureBox>("PictList")),
      VScrollBar(PictList.Add<ControlVScrollBarDR>("VScrollBar")),
      Label1(PictList.Add<Label>("Label1")),
      Shape1(PictList.Add<Shape>("Shape1")),
      Labels(PictList, PictList.Add<Label>("Labels")) {
  SetUpChildren();
  ConnectHandlers();
  Move(0.0f, 0.0f, kDesignWidth, kDesignHeight);
}

void ControlCombo::SetUpChildren() {
  DisarmClose();
  Timer1.Interval(0);
  PictText.BackColor(kSurfaceColour);
  // Every Triangle call sets the button's line colour before it draws.
  PaintedSurface::SetUp(CmdSelect, kSurfaceColour);
  Text.Border(false);
  PictList.BackColor(kSurfaceColour);
  PictList.Visible(false);
  // The grip is in place before the bar is first sized, so it is the bar's thumb from then on.
  Image& grip = VScrollBar.AddContained<Image>("Image1");
  grip.Picture(assets::GripPicture());
  grip.Move(kGripBox);
  grip.BorderSingle(true);
  VScrollBar.Width(kBarWidth);
  Label1.Caption("");
  Label1.Transparent(true);
  Shape1.BorderColor(RGB(0, 255, 0));
  Shape1.FillColor(RGB(255, 192, 128));
  Shape1.FillStyle(FillStyle::kSolid);
  Shape1.DrawMode(draw_mode::kNotMaskPen);
  Label& rowTemplate = *Labels(0);
  rowTemplate.Move(kRowTemplateBox);
  rowTemplate.Caption("Label1");
  rowTemplate.AutoSize(true);
  rowTemplate.Transparent(true);
  rowTemplate.Visible(false);
}

void ControlCombo::ConnectHandlers() {
  CmdSelect.Click.Connect(this, &ControlCombo::CmdSelect_Click);
  Label1.MouseMove.Connect(this, &ControlCombo::Label1_MouseMove);
  Label1.Click.Connect(this, &ControlCombo::Label1_Click);
  Timer1.Timer.Connect(this, &ControlCombo::Timer1_Timer);
  TimerOff.Timer.Connect(this, &ControlCombo::TimerOff_Timer);
  Timer1.IdleWhile([this] { return WatchChangesNothing(); });
  VScrollBar.Change.Connect(this, &ControlCombo::VScrollBar_Change);
}

void ControlCombo::AddItem(const std::string& m_Label) {
  if (m_Label.empty() || m_count >= kMaxItems) return;
  // From the first item on the pointer watch runs.
  Timer1.Interval(kWatchIntervalMs);
  m_count = m_count + 1;
  m_items.resize(static_cast<size_t>(m_count) + 1);
  m_items[static_cast<size_t>(m_count)] = m_Label;
  if (m_count <= kMaxRows) {
    AddRow(m_Label);
  } else {
    ShowBar();
  }
}

void ControlCombo::AddRow(const std::string& caption) {
  Label* row = Labels.Load(m_count);
  if (row == nullptr) return;
  row->Top(m_nextTop);
  // The height is read before the caption is set: the template's one-line height.
  m_nextTop = row->Height() + m_nextTop + kRowGap;
  row->Caption(caption);
  row->ZOrder(1);
  row->Visible(true);
  PictList.Height(m_nextTop);
  VScrollBar.Visible(false);
}

void ControlCombo::ShowBar() {
  VScrollBar.Visible(true);
  VScrollBar.Min(0.0f);
  VScrollBar.Max(static_cast<float>(m_count - LoadedRowCount()));
  SetBarStep();
  VScrollBar.DelayRep(kBarDelayRep);
}

// Max is at least 1 whenever this runs: more than ten items, at most ten rows.
void ControlCombo::SetBarStep() {
  VScrollBar.Large(VScrollBar.Height() / VScrollBar.Max() * kStepPerItem);
}

void ControlCombo::RemoveLabel() {
  // Element 0, the template, refuses to go and stays; every failure is ignored.
  for (int32_t index = Labels.UBound(); index >= 0; --index) Labels.Unload(index);
}

void ControlCombo::Triangle(PictureBox& Img, const int16_t& offsety, const float& Width,
                            const float& Height, const std::string& Fleche,
                            const int16_t& Couleur) {
  // Centred across Img by the arrow's width; along it, the box starts offsety from the top.
  const float x0 = Img.Width() / 2.0f - Width / 2.0f;
  Img.ForeColor(QBColor(Couleur));
  ArrowFan::Draw(Img, x0, static_cast<float>(offsety), Width, Height, Fleche,
                 ArrowFan::Axis::kUpDown);
  Img.Refresh();
}

std::string ControlCombo::ListIndex(int16_t Index) {
  if (!AddressesSlot(Index)) return kNoText;
  std::string r = Item(int64_t{Index} + 1);
  Text.Text(" " + r);
  return r;
}

void ControlCombo::List(int16_t Index, const std::string& Chaine) {
  if (!AddressesSlot(Index)) return;
  m_items[static_cast<size_t>(Index + 1)] = Chaine;
  ScrollWindow(0);
}

// -1 addresses slot 0, which no row shows; there is no store before the first item.
bool ControlCombo::AddressesSlot(int16_t Index) const {
  return m_count != 0 && Index >= -1 && Index < m_count;
}

int16_t ControlCombo::ListCount() const { return NarrowToInt16(m_count); }

int16_t ControlCombo::ListGetIndex() const {
  return NarrowToInt16(int64_t{m_highlight} + m_scroll);
}

void ControlCombo::Locked(int16_t vNewValue) {
  m_locked = vNewValue;
  Text.Locked(vNewValue != boolean16::kFalse);
}

void ControlCombo::BackColor(Colour vNewValue) {
  PictList.BackColor(vNewValue);
  PictText.BackColor(vNewValue);
  Text.BackColor(vNewValue);
  CmdSelect.BackColor(vNewValue);
  // The new colour cleared the button's picture; the next tick draws the arrow again.
  m_arrowColour = kNoArrow;
}

void ControlCombo::Resize() {
  // Once a row exists the strip keeps its height, so opening the panel does not stretch it.
  const float stripHeight = m_nextTop == 0.0f ? Height() : PictText.Height();
  PictText.Move(0.0f, 0.0f, Width(), stripHeight);
  CmdSelect.Move(PictText.Width() - kButtonWidth - kButtonInset, 0.0f, kButtonWidth,
                 PictText.Height() - kButtonInset);
  Text.Move(0.0f, 0.0f, PictText.Width() - CmdSelect.Width(), PictText.Height());
  PictList.Move(0.0f, PictText.Height(), Width(), m_count == 0 ? 0.0f : PictList.Height());
  VScrollBar.Move(PictList.Width() - VScrollBar.Width(), 0.0f, VScrollBar.Width(),
                  PictList.Height());
  Shape1.Move(0.0f, 0.0f, Width(), Labels(0)->Height() + kRowGap);
  Label1.Move(0.0f, 0.0f, PictList.Width(), PictList.Height());
  // AddItem set the step while the bar may still have been 0 long; it follows the bar's
  // real length from here.
  if (m_count > kMaxRows) SetBarStep();
}

void ControlCombo::Show() { DrawDropArrow(kArrowAtRest); }

void ControlCombo::VScrollBar_Change(int32_t& m_value) { ScrollWindow(m_value); }

void ControlCombo::ScrollWindow(int32_t offset) {
  for (int32_t i = 1; i <= LoadedRowCount(); ++i) {
    if (Label* row = Labels(i)) {
      row->Caption(Item(int64_t{i} + offset));
      row->Refresh();
    }
  }
  Text.Text(" " + RowCaption(m_highlight));
  Text.Refresh();
  m_scroll = offset;
}

const std::string& ControlCombo::Item(int64_t slot) const {
  if (slot < 0 || slot >= static_cast<int64_t>(m_items.size())) return kNoText;
  return m_items[static_cast<size_t>(slot)];
}

const std::string& ControlCombo::RowCaption(int32_t row) const {
  const Label* label = Labels(row);
  return label == nullptr ? kNoText : label->Caption();
}

int32_t ControlCombo::RowCount() const { return std::min(m_count, kMaxRows); }

void ControlCombo::CmdSelect_Click() {
  if (PictList.Visible()) {
    ClosePanel();
  } else if (m_count != 0) {
    OpenPanel();
  }
}

void ControlCombo::OpenPanel() {
  m_open = boolean16::kTrue;
  // Resize runs inside this write: the panel goes under the strip at its full height.
  Height(PictList.Height() + Height());
  PictList.Visible(true);
  DrawDropArrow(kArrowOpen);
  int16_t button = 0;
  int16_t shift = 0;
  float x = 0.0f;
  float y = m_lastY;
  Label1_MouseMove(button, shift, x, y);
  Slide();
}

// One 40-twip step per pass through pending events, from the panel's bottom edge at the
// combo's top down to its rest under the strip. Handlers run in between: the pointer watch,
// the highlight and a click on the button that closes the panel again, after which the
// hidden panel finishes its slide.
void ControlCombo::Slide() {
  const float e = PictText.Height() + PictList.Height();
  for (float a = 0.0f; a <= e; a += kSlideStep) {
    PictList.Top(a - PictList.Height());
    Services::DoEvents();
  }
}

void ControlCombo::ClosePanel() {
  m_open = boolean16::kFalse;
  m_keyOpened = false;
  PictList.Visible(false);
  Height(Height() - PictList.Height());
  DrawDropArrow(kArrowAtRest);
}

void ControlCombo::CloseList() {
  if (m_open != boolean16::kTrue) return;
  ClosePanel();
}

void ControlCombo::Label1_MouseMove(int16_t&, int16_t&, float&, float& Y) {
  const float h = Shape1.Height();
  // Ties go to the even row index, so a pointer exactly on a boundary k * h lands on row
  // k + 1 for even k and on row k for odd k. A captured move may come from far above or
  // below the panel: the bar stays on the rows there are.
  const int16_t rounded = ToInt16((Y - h / 2.0f) / h);
  const auto a = static_cast<int16_t>(std::clamp<int32_t>(rounded, 0, std::max(RowCount() - 1, 0)));
  Shape1.Top(static_cast<float>(a) * h);
  m_highlight = static_cast<int16_t>(a + 1);
  m_lastY = Shape1.Top() + kRememberedInset;
}

void ControlCombo::Label1_Click() {
  if (m_locked != boolean16::kFalse) return;
  Text.Text(" " + RowCaption(m_highlight));
  Text.Refresh();
  CmdSelect_Click();
  ClickLabel.Raise();
}

void ControlCombo::Timer1_Timer() {
  ScreenPoint p;
  APi::GetCursorPos(p);
  if (m_open == boolean16::kTrue) {
    WatchLeaving(p);
  } else {
    WatchHover(p);
  }
}

// What a tick would find is what the last one left: the arrow in the colour asked for, the
// close armed or disarmed as asked. While the pointer and the window stay still, or the
// pointer stays away from every window, nothing else can change that, so the process sleeps
// instead of ticking 64 times a second; input (motion, the window moving) ends the spell.
bool ControlCombo::WatchChangesNothing() const {
  ScreenPoint p;
  APi::GetCursorPos(p);
  if (m_open != boolean16::kTrue) return HoverColour(p) == m_arrowColour;
  if (PointerInside(p)) return !TimerOff.Enabled() && TimerOff.Interval() == 0;
  return m_keyOpened || (TimerOff.Enabled() && TimerOff.Interval() == kCloseDelayMs);
}

// Inside is the strip's client rectangle from its origin, as wide as the strip and as high
// as strip and panel together; its left and top edge pixels count as inside.
bool ControlCombo::PointerInside(const ScreenPoint& p) const {
  const auto [dx, dy] = FromClientOrigin(p, PictText);
  return dx >= 0.0f && dx < PictText.Width() / kTwipsPerPixel && dy >= 0.0f &&
         dy < PictList.Height() / kTwipsPerPixel + PictText.Height() / kTwipsPerPixel;
}

void ControlCombo::WatchLeaving(const ScreenPoint& p) {
  if (PointerInside(p)) {
    DisarmClose();
  } else if (!m_keyOpened) {
    // Arming an armed timer again keeps its count: the close comes one second after the
    // first tick that found the pointer outside.
    TimerOff.Enabled(true);
    TimerOff.Interval(kCloseDelayMs);
  }
}

// The button's left and top edge pixels do not count as over it.
int16_t ControlCombo::HoverColour(const ScreenPoint& p) const {
  const auto [dx, dy] = FromClientOrigin(p, CmdSelect);
  const bool hover = dx > 0.0f && dx < CmdSelect.Width() / kTwipsPerPixel && dy > 0.0f &&
                     dy < CmdSelect.Height() / kTwipsPerPixel;
  return hover ? kArrowHover : kArrowAtRest;
}

// Every tick leaves the arrow in the colour it asks for; where the arrow is drawn in that
// colour already, its 121 lines would paint the same pixels again, so they are skipped.
void ControlCombo::WatchHover(const ScreenPoint& p) {
  const int16_t colour = HoverColour(p);
  if (colour != m_arrowColour) DrawDropArrow(colour);
}

void ControlCombo::TimerOff_Timer() {
  CloseList();
  DisarmClose();
}

void ControlCombo::DisarmClose() {
  TimerOff.Enabled(false);
  TimerOff.Interval(0);
}

void ControlCombo::DrawDropArrow(int16_t colour) {
  Triangle(CmdSelect, kArrowOffset, kArrowSize, kArrowSize, ">", colour);
  m_arrowColour = colour;
}

bool ControlCombo::PreviewKeyDown(Key key, int16_t shift) {
  const bool alt = (shift & shift_state::kAlt) != 0;
  if ((key == Key::kDown && alt) || (key == Key::kF4 && !alt)) {
    ToggleFromKeyboard();
    return true;
  }
  if (m_open != boolean16::kTrue || (shift & (shift_state::kCtrl | shift_state::kAlt)) != 0)
    return false;
  return OpenListKey(key);
}

// The keys of the open list; any other goes on to the text field.
bool ControlCombo::OpenListKey(Key key) {
  switch (key) {
    case Key::kUp:
      MoveHighlight(-1);
      return true;
    case Key::kDown:
      MoveHighlight(1);
      return true;
    case Key::kEnter:
      Label1_Click();
      return true;
    case Key::kEscape:
      CmdSelect_Click();
      return true;
    default:
      return false;
  }
}

// While the list is open a typed character picks out an item; closed, it is typing.
bool ControlCombo::PreviewTextInput(std::string_view text) {
  if (m_open != boolean16::kTrue || text.empty()) return false;
  if (const int64_t item = NextItemStartingWith(FoldedFirst(text)); item != 0) {
    HighlightItem(item);
  }
  return true;
}

void ControlCombo::FocusWithinChanged(bool within) {
  if (!within && m_keyOpened) CloseList();
}

bool ControlCombo::WheelOverPart(Widget& part, int32_t notches) {
  if (m_open != boolean16::kTrue || !part.Within(PictList)) return false;
  ScrollBy(-int64_t{notches});
  return true;
}

// The toggle the button runs. A close armed by the pointer before does not reach a panel
// the keyboard opens.
void ControlCombo::ToggleFromKeyboard() {
  if (!PictList.Visible()) {
    DisarmClose();
    m_keyOpened = true;
  }
  CmdSelect_Click();
  // Without items nothing opened.
  if (m_open != boolean16::kTrue) m_keyOpened = false;
}

// Within the rows the highlight moves as the pointer moves it; past the first or the last
// row the list scrolls under it instead.
void ControlCombo::MoveHighlight(int32_t rows) {
  const int32_t row = m_highlight + rows;
  if (row >= 1 && row <= RowCount()) {
    HighlightRow(row);
  } else {
    ScrollBy(rows);
  }
}

// The highlight handler, run for the pointer in the middle of the row.
void ControlCombo::HighlightRow(int32_t row) {
  int16_t button = 0;
  int16_t shift = 0;
  float x = 0.0f;
  float y = (static_cast<float>(row) - 0.5f) * Shape1.Height();
  Label1_MouseMove(button, shift, x, y);
}

// An item out of sight is scrolled in at the nearer edge of the rows first.
void ControlCombo::HighlightItem(int64_t item) {
  const int64_t first = int64_t{m_scroll} + 1;
  const int64_t last = int64_t{m_scroll} + RowCount();
  if (item < first) {
    ScrollBy(item - first);
  } else if (item > last) {
    ScrollBy(item - last);
  }
  HighlightRow(static_cast<int32_t>(std::clamp<int64_t>(item - m_scroll, 1, RowCount())));
}

// Through the bar, whose Change shows the rows; it holds the offset within its range.
void ControlCombo::ScrollBy(int64_t items) {
  if (m_count <= kMaxRows) return;
  VScrollBar.ScrollTo(NarrowToInt32(int64_t{VScrollBar.Value()} + items));
}

int64_t ControlCombo::NextItemStartingWith(char32_t typed) const {
  const int64_t current = int64_t{m_highlight} + m_scroll;
  for (int64_t step = 1; step <= m_count; ++step) {
    const int64_t item = (current - 1 + step) % m_count + 1;
    if (FoldedFirst(Item(item)) == typed) return item;
  }
  return 0;
}

}  // namespace twipkit
