// SPDX-License-Identifier: MIT
#include "twipkit/host/runtime/FocusManager.h"

#include <algorithm>
#include <vector>

#include "twipkit/host/widgets/Window.h"

namespace twipkit {
namespace {

// Holds the keyboard focus as a window handle and looks the widget up again at each use, so a
// focused widget that has left its window reads as no focus. Key and text input goes to the tap
// first, then to the focused widget's containers, and to the widget itself if none of them takes
// it. A focus change stores the new handle before any widget is told, then tells the old widget,
// the containers, the new widget and last the windows' cues. Tab order is a depth-first walk of
// the widget tree.
void CollectFocusable(Widget& widget, std::vector<Widget*>& found) {
  for (const auto& child : widget.Children()) {
    if (child->TakesFocus() && child->Showing()) found.push_back(child.get());
    // The walk goes on below a child that was not added, since a container that takes no focus may
    // hold widgets that do.
    CollectFocusable(*child, found);
  }
}

std::vector<Widget*> ContainersOf(const Widget* widget) {
  return widget != nullptr ? widget->Containers() : std::vector<Widget*>{};
}

bool Holds(const std::vector<Widget*>& widgets, const Widget* widget) {
  return std::find(widgets.begin(), widgets.end(), widget) != widgets.end();
}

// Whether a container of the focused widget takes the input, offered outermost first.
template <typename Offer>
bool TakenByContainer(const Widget& focused, Offer offer) {
  for (Widget* container : focused.Containers()) {
    if (offer(*container)) return true;
  }
  return false;
}

}  // namespace

Widget* FocusManager::Focused() const {
  Widget* widget = Widget::FromHandle(focused_);
  return widget != nullptr && widget->TopLevel() != nullptr ? widget : nullptr;
}

void FocusManager::SetFocus(Widget* widget) {
  Widget* previous = Focused();
  if (previous == widget) return;
  // Stored before the notifications, so a handler that calls Focused() already gets the new
  // widget.
  focused_ = widget != nullptr ? widget->hWnd() : 0;
  if (previous != nullptr) previous->FocusChanged(false);
  TellContainers(previous, widget);
  if (widget != nullptr) widget->FocusChanged(true);
  MoveCue(previous, widget);
}

// The containers the focus left hear it innermost first, then those it came to.
void FocusManager::TellContainers(Widget* previous, Widget* next) {
  const std::vector<Widget*> left = ContainersOf(previous);
  const std::vector<Widget*> entered = ContainersOf(next);
  // Containers common to both sides hear nothing: with left {P, A} and entered {P, B}, A hears
  // false, B hears true and P is not called.
  for (auto it = left.rbegin(); it != left.rend(); ++it) {
    if (!Holds(entered, *it)) (*it)->FocusWithinChanged(false);
  }
  for (Widget* container : entered) {
    if (!Holds(left, container)) container->FocusWithinChanged(true);
  }
}

void FocusManager::MoveCue(Widget* previous, Widget* next) {
  if (previous != nullptr) {
    if (Window* window = previous->TopLevel()) window->FocusCue(nullptr, IssueKey());
  }
  if (next != nullptr) {
    if (Window* window = next->TopLevel()) window->FocusCue(next, IssueKey());
  }
}

void FocusManager::KeyDown(Window& window, Key key, int16_t shift) {
  if (tap_ != nullptr) tap_->KeyPressed(window, key, shift);
  window.ShowFocusCues(IssueKey());
  // Shift is left out of the mask because it only sets the direction; with Ctrl or Alt held, Tab
  // goes on to the containers and the widget like other keys.
  if (key == Key::kTab && (shift & (shift_state::kCtrl | shift_state::kAlt)) == 0) {
    MoveFocus(window, (shift & shift_state::kShift) != 0);
    return;
  }
  Widget* widget = Focused();
  if (widget == nullptr) return;
  if (TakenByContainer(*widget, [&](Widget& c) { return c.PreviewKeyDown(key, shift); })) return;
  widget->KeyDown(key, shift);
}

void FocusManager::TextInput(std::string_view text) {
  if (tap_ != nullptr) tap_->Typed(text);
  Widget* widget = Focused();
  if (widget == nullptr) return;
  if (TakenByContainer(*widget, [&](Widget& c) { return c.PreviewTextInput(text); })) return;
  widget->TextInput(text);
}

void FocusManager::FocusFirst(Window& window) {
  if (Focused() != nullptr) return;
  std::vector<Widget*> focusable;
  CollectFocusable(window, focusable);
  if (!focusable.empty()) SetFocus(focusable.front());
}

void FocusManager::MoveFocus(Window& window, bool backwards) {
  std::vector<Widget*> focusable;
  CollectFocusable(window, focusable);
  if (focusable.empty()) return;
  const auto count = static_cast<std::ptrdiff_t>(focusable.size());
  const auto current = std::find(focusable.begin(), focusable.end(), Focused());
  // With no current widget here the start is chosen so that the step below lands on an end: -1 + 1
  // = 0 is the first widget, and 0 + count - 1 is the last.
  std::ptrdiff_t index =
      current == focusable.end() ? (backwards ? 0 : -1) : std::distance(focusable.begin(), current);
  // Backwards adds count - 1 because % keeps a negative sign: of 3 widgets, index 0 goes to (0 +
  // 2) % 3 = 2.
  index = (index + (backwards ? count - 1 : 1)) % count;
  SetFocus(focusable[static_cast<size_t>(index)]);
}

}  // namespace twipkit
