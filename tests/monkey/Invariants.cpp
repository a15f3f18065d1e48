// SPDX-License-Identifier: MIT
#include "twipkit/tests/monkey/Invariants.h"

#include <cstdint>
#include <vector>

#include "twipkit/controls/combo/ControlCombo.h"
#include "twipkit/controls/containers/CTL.h"
#include "twipkit/controls/scrollbars/dr/ControlHScrollBarDR.h"
#include "twipkit/controls/scrollbars/dr/ControlVScrollBarDR.h"
#include "twipkit/controls/scrollbars/plain/ControlHScrollBar.h"
#include "twipkit/controls/scrollbars/plain/ControlVScrollBar.h"
#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/runtime/PointerDispatcher.h"
#include "twipkit/host/values/Numeric.h"
#include "twipkit/host/widgets/APi.h"
#include "twipkit/host/widgets/Label.h"
#include "twipkit/host/widgets/PictureBox.h"
#include "twipkit/host/widgets/Shape.h"
#include "twipkit/host/widgets/TextBox.h"
#include "twipkit/tests/support/DamagedFrame.h"

namespace twipkit {
namespace {

using Broken = std::optional<std::string>;

// Checks a window on a headless host after an event and gives back the first breach found as text,
// or an empty optional. BrokenInvariant walks the widget tree, picks a check for each widget by
// its dynamic type, then examines the cursor's confinement and last compares frames, so an early
// breach hides later ones. FreeTheCursor acts on the window instead: it releases buttons and moves
// the pointer until the clip is the whole desktop again. Both find the places where a drag can end
// through TrackRects.
std::string RectText(const ScreenRect& r) {
  return std::to_string(r.Left) + "," + std::to_string(r.Top) + "-" + std::to_string(r.Right) +
         "," + std::to_string(r.Bottom);
}

// A parent goes in before its children. The pointers are borrowed from the tree, so the list is
// good only while no widget is destroyed.
void Walk(Widget& widget, std::vector<Widget*>& all) {
  all.push_back(&widget);
  for (const auto& child : widget.Children()) Walk(*child, all);
}

std::vector<Widget*> TreeOf(Window& window) {
  std::vector<Widget*> all;
  Walk(window, all);
  return all;
}

// Where the bounds are the right way round, a bar's value lies between them.
template <typename Bar>
Broken BarValueWithinBounds(const Bar& bar) {
  const float min = bar.Min();
  const float max = bar.Max();
  const float value = static_cast<float>(bar.Value());
  // Reversed bounds leave no range to lie in, and a Max above 32767 is past INT16_MAX; such bars
  // pass unchecked.
  if (min > max || max > INT16_MAX) return {};
  if (value < min || value > max) {
    return bar.Name() + " value " + std::to_string(bar.Value()) + " outside " +
           std::to_string(min) + ".." + std::to_string(max);
  }
  return {};
}

// A laid-out container's contents stand stacked at its left edge, scrolled within its bar's
// range: at top 0 after a Resize, at minus the bar's value after each Change.
Broken ContentWithinItsRange(const CTL& container) {
  // The result is dereferenced at once, so a container must have a child named VScrollBar of this
  // type.
  const auto& bar = *container.FindAs<ControlVScrollBar>("VScrollBar");
  const std::vector<Widget*> contents = container.ContainedControls();
  for (const Widget* c : contents) {
    const std::string where = container.Name() + "'s " + c->Name() + " at " +
                              std::to_string(c->Left()) + "," + std::to_string(c->Top());
    // Each top is compared with that of the first control. An empty container never enters the
    // loop, so front() is not called on an empty list.
    if (c->Left() != 0.0f || c->Top() != contents.front()->Top()) {
      return where + ", not stacked at the left edge with " + contents.front()->Name();
    }
    // Tops are the bar's values negated: with bounds 0..300 a top from 0 down to -300 passes,
    // while 1 or -301 fails. Reversed bounds are skipped.
    if (bar.Min() <= bar.Max() && (c->Top() > -bar.Min() || c->Top() < -bar.Max())) {
      return where + ", scrolled beyond its bar's range " + std::to_string(bar.Min()) + ".." +
             std::to_string(bar.Max());
    }
  }
  return {};
}

// An open combo is as tall as its strip and its panel together, and its highlight lies on
// one of the rows the panel shows.
Broken PanelAndHighlightAgree(const ControlCombo& combo) {
  const auto& panel = *combo.FindAs<PictureBox>("PictList");
  if (!panel.Visible()) return {};
  const auto& strip = *combo.FindAs<PictureBox>("PictText");
  // The heights are compared exactly, with no tolerance for rounding.
  if (combo.Height() != strip.Height() + panel.Height()) {
    return combo.Name() + " open " + std::to_string(combo.Height()) +
           " high, its strip and panel " + std::to_string(strip.Height()) + " + " +
           std::to_string(panel.Height());
  }
  int32_t rows = 0;
  for (const auto& child : panel.Children()) {
    // Only children that are both named Labels and visible count as rows; other children of the
    // panel are ignored.
    rows += child->Name() == "Labels" && child->Visible() ? 1 : 0;
  }
  const auto& highlight = *combo.FindAs<Shape>("Shape1");
  // The highlight's own height serves as the row height: top 40 and height 20 give row 2. A height
  // of zero counts as row 0 and avoids dividing by zero.
  const float row = highlight.Height() > 0.0f ? highlight.Top() / highlight.Height() : 0.0f;
  // Rows count from 0, so of three rows the last allowed is 2. A fraction between rows, such as
  // 1.5, passes, and a panel with no visible rows is not checked.
  if (rows > 0 && (row < 0.0f || row > static_cast<float>(rows - 1))) {
    return combo.Name() + " highlight on row " + std::to_string(row) + " of " +
           std::to_string(rows);
  }
  return {};
}

Broken CaretWithinText(const TextBox& box) {
  const int32_t count = box.TextLength();
  // The sum is taken in 64 bits, so a large start and length cannot overflow before they are
  // compared.
  const int64_t end = int64_t{box.SelStart()} + box.SelLength();
  // The caret may stand just after the last character: in a text of 5, start 5 with length 0
  // passes, but start 3 with length 3 ends at 6 and fails.
  if (box.SelStart() < 0 || box.SelLength() < 0 || end > count) {
    return box.Name() + " selection " + std::to_string(box.SelStart()) + "+" +
           std::to_string(box.SelLength()) + " outside its " + std::to_string(count) +
           " characters";
  }
  // Lines count from 0, so even an empty box must report at least one line to pass.
  if (box.FirstVisibleLine() < 0 || box.FirstVisibleLine() >= box.LineCount()) {
    return box.Name() + " shows line " + std::to_string(box.FirstVisibleLine()) + " of " +
           std::to_string(box.LineCount());
  }
  return {};
}

// The casts are tried in order and the first match decides alone. A widget of none of these types
// passes.
Broken ControlInvariant(Widget& widget) {
  if (const auto* bar = dynamic_cast<const ControlVScrollBarDR*>(&widget)) {
    return BarValueWithinBounds(*bar);
  }
  if (const auto* bar = dynamic_cast<const ControlHScrollBarDR*>(&widget)) {
    return BarValueWithinBounds(*bar);
  }
  if (const auto* bar = dynamic_cast<const ControlVScrollBar*>(&widget)) {
    return BarValueWithinBounds(*bar);
  }
  if (const auto* bar = dynamic_cast<const ControlHScrollBar*>(&widget)) {
    return BarValueWithinBounds(*bar);
  }
  if (const auto* combo = dynamic_cast<const ControlCombo*>(&widget)) {
    return PanelAndHighlightAgree(*combo);
  }
  if (const auto* container = dynamic_cast<const CTL*>(&widget)) {
    return ContentWithinItsRange(*container);
  }
  if (const auto* box = dynamic_cast<const TextBox*>(&widget)) return CaretWithinText(*box);
  return {};
}

float PixelsToTwips(int32_t pixels) { return static_cast<float>(pixels) * kTwipsPerPixel; }

ScreenRect ScreenRectOf(Widget& widget) {
  ScreenPoint origin{0, 0};
  APi::ClientToScreen(widget.hWnd(), origin);
  // A label has no border: its client area is the label itself.
  const PixelRect bounds = widget.WindowPixelBounds();
  // Only the size comes from the pixel bounds; the position comes from ClientToScreen. An origin
  // of 100 with bounds 10 to 26 gives 100 to 116.
  return {origin.x, origin.y, origin.x + (bounds.right - bounds.left),
          origin.y + (bounds.bottom - bounds.top)};
}

// The tracks' pointer-catching labels, on the screen, of every scroll bar in the window.
std::vector<ScreenRect> TrackRects(Window& window) {
  std::vector<ScreenRect> tracks;
  for (Widget* widget : TreeOf(window)) {
    if (widget->Name() == "LblSlider" && widget->Showing()) tracks.push_back(ScreenRectOf(*widget));
  }
  return tracks;
}

Broken CursorInvariant(HeadlessHost& env, Window& window) {
  const HeadlessPlatform& platform = env.Platform();
  const ScreenRect clip = platform.Clip();
  const ScreenRect desktop = platform.Desktop();
  // A clip equal to the desktop is how an unconfined cursor shows, so there is nothing more to
  // check.
  if (clip == desktop) return {};
  if (clip.Left >= clip.Right || clip.Top >= clip.Bottom)
    return "empty confinement " + RectText(clip);
  // The intersection equals the clip only when the clip lies wholly on the desktop.
  if (Intersect(clip, desktop) != clip) return "confinement " + RectText(clip) + " off the screen";
  ScreenPoint pointer{};
  env.Platform().GetCursorPos(pointer);
  // Right and bottom are exclusive: a clip from 10 to 20 admits 10 through 19.
  if (pointer.x < clip.Left || pointer.x >= clip.Right || pointer.y < clip.Top ||
      pointer.y >= clip.Bottom) {
    return "pointer outside its confinement " + RectText(clip);
  }
  // Once every button is up, a buttonless move must be able to end the drag where it
  // reaches a track's label, not the thumb above it.
  if (env.ButtonsHeld() != 0) return {};
  const ScreenPoint origin = platform.WindowClientOrigin(window);
  for (const ScreenRect& track : TrackRects(window)) {
    const ScreenRect reachable = Intersect(track, clip);
    for (int32_t y = reachable.Top; y < reachable.Bottom; ++y) {
      for (int32_t x = reachable.Left; x < reachable.Right; ++x) {
        // HitTest takes window twips, so the screen pixel first loses the window's origin and is
        // then scaled. No event is sent, and one pixel that hits a label is enough.
        const Widget* hit = PointerDispatcher::HitTest(window, PixelsToTwips(x - origin.x),
                                                       PixelsToTwips(y - origin.y));
        if (hit != nullptr && hit->Name() == "LblSlider") return {};
      }
    }
  }
  return "confinement " + RectText(clip) + " reaches no track: no move can end the drag";
}

}  // namespace

std::optional<std::string> BrokenInvariant(HeadlessHost& env, Window& window) {
  for (Widget* widget : TreeOf(window)) {
    if (Broken broken = ControlInvariant(*widget)) return broken;
  }
  if (Broken broken = CursorInvariant(env, window)) return broken;
  return testing_support::DamagedFrameDiffers(env, window);
}

std::optional<std::string> FreeTheCursor(HeadlessHost& env, Window& window) {
  for (const int16_t held : {button::kLeft, button::kRight, button::kMiddle}) {
    // Only buttons that are held are released.
    if ((env.ButtonsHeld() & held) != 0) env.Release(held);
  }
  const ScreenRect desktop = env.Platform().Desktop();
  // The releases may already have ended the confinement, in which case no move is needed.
  if (env.Platform().Clip() == desktop) return {};
  // The clip and the tracks are read once before the moves, so the scan keeps to this rectangle
  // whatever the moves change.
  const ScreenRect clip = env.Platform().Clip();
  for (const ScreenRect& track : TrackRects(window)) {
    const ScreenRect reachable = Intersect(track, clip);
    for (int32_t y = reachable.Top; y < reachable.Bottom; ++y) {
      for (int32_t x = reachable.Left; x < reachable.Right; ++x) {
        env.MoveTo(x, y);
        // The clip is read again after each move, so the pointer stays at the pixel that freed it.
        if (env.Platform().Clip() == desktop) return {};
      }
    }
  }
  return "no buttonless move over a track inside " + RectText(clip) + " freed the cursor";
}

}  // namespace twipkit
