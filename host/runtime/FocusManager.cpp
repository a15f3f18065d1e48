#include "host/runtime/FocusManager.h"

#include <algorithm>
#include <vector>

#include "host/widgets/Window.h"

namespace twipkit {
namespace {

void CollectFocusable(Widget& widget, std::vector<Widget*>& found) {
  for (const auto& child : widget.Children()) {
    if (child->TakesFocus() && child->Showing()) found.push_back(child.get());
    CollectFocusable(*child, found);
  }
}

}  // namespace

Widget* FocusManager::Focused() const {
  Widget* widget = Widget::FromHandle(focused_);
  return widget != nullptr && widget->TopLevel() != nullptr ? widget : nullptr;
}

void FocusManager::SetFocus(Widget* widget) {
  Widget* previous = Focused();
  if (previous == widget) return;
  focused_ = widget != nullptr ? widget->hWnd() : 0;
  if (previous != nullptr) previous->FocusChanged(false);
  if (widget != nullptr) widget->FocusChanged(true);
}

void FocusManager::KeyDown(Window& window, Key key, int16_t shift) {
  if (key == Key::kTab && (shift & (shift_state::kCtrl | shift_state::kAlt)) == 0) {
    MoveFocus(window, (shift & shift_state::kShift) != 0);
    return;
  }
  if (Widget* widget = Focused()) widget->KeyDown(key, shift);
}

void FocusManager::TextInput(std::string_view text) {
  if (Widget* widget = Focused()) widget->TextInput(text);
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
  std::ptrdiff_t index = current == focusable.end() ? (backwards ? 0 : -1)
                                                    : std::distance(focusable.begin(), current);
  index = (index + (backwards ? count - 1 : 1)) % count;
  SetFocus(focusable[static_cast<size_t>(index)]);
}

}  // namespace twipkit
