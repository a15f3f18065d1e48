#pragma once

#include <cstdint>
#include <optional>

#include "host/pixels/PixelBuffer.h"
#include "host/values/Keys.h"
#include "host/values/ScreenTypes.h"
#include "host/widgets/APi.h"
#include "host/widgets/Widget.h"
#include "host/widgets/Window.h"
#include "scrollbars/ScrollTrack.h"

namespace twipkit {

// The cursor's side of a thumb drag, alike in every scroll bar: where a drag confines the
// cursor and when it lets it go. Bar
// names its track PictImg and its thumb ImgCurseur and keeps m_anchor, m_dragging (a
// 16-bit boolean), m_dragClip and m_savedClip; Axis says which way its track runs.
template <typename Bar, typename Axis>
class TrackDrag {
 public:
  // The first drag move at p: the anchor is taken and the cursor confined to the thumb's
  // travel, cut to the track's pixels that show. With none left the drag runs unconfined.
  static void Begin(Bar& bar, float p) {
    bar.m_anchor = Bar::PointerOffset(bar.PictImg, Axis::Along(bar.ImgCurseur), p);
    bar.m_dragging = kTrue;
    ScreenPoint origin{0, 0};
    APi::ClientToScreen(bar.PictImg.hWnd(), origin);
    const std::optional<ScrollTrack::TrackRect> reachable = ScrollTrack::ReachableClip(
        ScrollTrack::DragClip(bar.m_anchor, Axis::Length(bar.PictImg), Axis::Length(bar.ImgCurseur),
                              Axis::Breadth(bar.PictImg), Axis::AlongOf(origin),
                              Axis::AcrossOf(origin)),
        Axis::FromScreen(OnScreen(bar, bar.PictImg)));
    if (!reachable) return;
    bar.m_dragClip = Axis::ToScreen(*reachable);
    APi::ClipCursor(bar.m_dragClip);
  }

  // Gives the cursor back the clipping saved at Initialize; nothing when no drag is on.
  static void End(Bar& bar) {
    if (bar.m_dragging == kFalse) return;
    APi::ClipCursor(bar.m_savedClip);
    bar.m_dragging = kFalse;
  }

  // The primary button's release ends the drag and frees the cursor at once: a drag held on
  // until a buttonless move reached the track beside the thumb would keep the cursor where
  // the thumb, moved meanwhile or covering all of the confinement, may leave no such place.
  static void Release(Bar& bar, int16_t button) {
    if (button == button::kLeft) End(bar);
  }

  // While the thumb is dragged it follows the pointer alone: a step from the wheel, a key or
  // the owner would move it out from under the pointer.
  static bool InProgress(const Bar& bar) { return bar.m_dragging != kFalse; }

 private:
  static constexpr int16_t kTrue = -1;
  static constexpr int16_t kFalse = 0;

  // The pixels of a part of the bar on the screen that the pointer can reach: those its
  // containers and window let show.
  static ScreenRect OnScreen(Bar& bar, const Widget& part) {
    const PixelRect visible = part.VisibleWindowPixelBounds();
    ScreenPoint window{0, 0};
    if (Window* top = bar.TopLevel()) APi::ClientToScreen(top->hWnd(), window);
    return {visible.left + window.x, visible.top + window.y, visible.right + window.x,
            visible.bottom + window.y};
  }
};

}  // namespace twipkit
