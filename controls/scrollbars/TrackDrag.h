// SPDX-License-Identifier: MIT
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>

#include "twipkit/controls/scrollbars/ScrollBarState.h"
#include "twipkit/controls/scrollbars/ScrollTrack.h"
#include "twipkit/host/pixels/PixelBuffer.h"
#include "twipkit/host/values/Keys.h"
#include "twipkit/host/values/ScreenTypes.h"
#include "twipkit/host/widgets/APi.h"
#include "twipkit/host/widgets/PictureBox.h"
#include "twipkit/host/widgets/Widget.h"
#include "twipkit/host/widgets/Window.h"

namespace twipkit {

// What a drag keeps of a bar: the clipping to give back, the one it applies, whether it is
// on and its anchor, under the bars' own names and at their types.
template <typename State>
concept DragState = requires(State& state) {
  requires std::same_as<decltype(state.m_savedClip), ScreenRect>;
  requires std::same_as<decltype(state.m_dragClip), ScreenRect>;
  requires std::same_as<decltype(state.m_dragging), int16_t>;
  requires std::same_as<decltype(state.m_anchor), float>;
};

// The cursor's side of a thumb drag, alike in every scroll bar: where a drag confines the
// cursor and when it lets it go. The bar hands in its state and, where the cursor is
// confined, its track and thumb; Axis says which way the track runs.
template <typename Axis>
class TrackDrag {
 public:
  // The clipping in force when the bar is initialised, which every drag's end gives back.
  template <DragState State>
  static void SaveClip(State& state) {
    APi::GetClipCursor(state.m_savedClip);
  }

  // The first drag move, anchored anchor twips into the thumb: the cursor is confined to the
  // thumb's travel, cut to the track's pixels that show. With none left the drag runs
  // unconfined.
  template <DragState State>
  static void Begin(State& state, PictureBox& track, const Widget& thumb, float anchor) {
    state.m_anchor = anchor;
    state.m_dragging = boolean16::kTrue;
    ScreenPoint origin{0, 0};
    APi::ClientToScreen(track.hWnd(), origin);
    const std::optional<ScrollTrack::TrackRect> reachable = ScrollTrack::ReachableClip(
        ScrollTrack::DragClip(anchor, Axis::Length(track), Axis::Length(thumb),
                              Axis::Breadth(track), Axis::AlongOf(origin), Axis::AcrossOf(origin)),
        Axis::FromScreen(OnScreen(track)));
    if (!reachable) return;
    state.m_dragClip = Axis::ToScreen(*reachable);
    APi::ClipCursor(state.m_dragClip);
  }

  // Gives the cursor back the clipping saved at Initialize; nothing when no drag is on.
  template <DragState State>
  static void End(State& state) {
    if (state.m_dragging == boolean16::kFalse) return;
    APi::ClipCursor(state.m_savedClip);
    state.m_dragging = boolean16::kFalse;
  }

  // The primary button's release ends the drag and frees the cursor at once: a drag held on
  // until a buttonless move reached the track beside the thumb would keep the cursor where
  // the thumb, moved meanwhile or covering all of the confinement, may leave no such place.
  template <DragState State>
  static void Release(State& state, int16_t button) {
    if (button == button::kLeft) End(state);
  }

  // While the thumb is dragged it follows the pointer alone: a step from the wheel, a key or
  // the owner would move it out from under the pointer.
  template <DragState State>
  static bool InProgress(const State& state) {
    return state.m_dragging != boolean16::kFalse;
  }

 private:
  // The pixels of the track on the screen that the pointer can reach: those its containers
  // and window let show.
  static ScreenRect OnScreen(PictureBox& track) {
    const PixelRect visible = track.VisibleWindowPixelBounds();
    ScreenPoint window{0, 0};
    if (Window* top = track.TopLevel()) APi::ClientToScreen(top->hWnd(), window);
    return {visible.left + window.x, visible.top + window.y, visible.right + window.x,
            visible.bottom + window.y};
  }
};

}  // namespace twipkit
