// SPDX-License-Identifier: MIT
#include "twipkit/host/widgets/Widget.h"

#include <algorithm>
#include <climits>
#include <unordered_map>

#include "twipkit/host/values/Numeric.h"
#include "twipkit/host/widgets/Window.h"

namespace twipkit {
namespace {

// Holds the widget tree and turns its twip geometry into window pixels. A parent owns its widgets
// through children_ and orders them in stacking_, so Adopt and Remove have to change both. A
// change travels up: Refresh finds the widget's rectangle and Damage cuts it at each container
// until it reaches the window. Painting travels down through PaintTree, using the same whole-pixel
// sums so that both agree. A removed widget waits in a shared list until DestroyUnloaded, and its
// handle still resolves until it is destroyed.
std::unordered_map<WindowHandle, Widget*>& Handles() {
  static std::unordered_map<WindowHandle, Widget*> handles;
  return handles;
}

// Counting up without reuse means that a stale handle finds nothing rather than some newer widget;
// the first one given out is 0x101.
WindowHandle NextHandle() {
  static WindowHandle next = 0x100;
  return ++next;
}

std::vector<std::unique_ptr<Widget>>& Unloaded() {
  static std::vector<std::unique_ptr<Widget>> unloaded;
  return unloaded;
}

// Fills area except the covered rectangles (which lie inside it), band by band: between
// two consecutive edges every rectangle spans the whole band or none of it.
void FillOutside(Canvas& canvas, PixelRect area, const std::vector<PixelRect>& covered,
                 uint32_t pixel) {
  std::vector<int32_t> edges = {area.top, area.bottom};
  for (const PixelRect& rect : covered) {
    edges.push_back(rect.top);
    edges.push_back(rect.bottom);
  }
  std::sort(edges.begin(), edges.end());
  // Without this, rectangles sharing an edge would produce bands of no height.
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  std::vector<std::pair<int32_t, int32_t>> spans;
  for (size_t edge = 0; edge + 1 < edges.size(); ++edge) {
    const int32_t top = edges[edge];
    const int32_t bottom = edges[edge + 1];
    spans.clear();
    for (const PixelRect& rect : covered) {
      if (rect.top <= top && rect.bottom >= bottom) spans.emplace_back(rect.left, rect.right);
    }
    std::sort(spans.begin(), spans.end());
    // x is the first column not yet dealt with. For an area from 0 to 100 with spans 10 to 40 and
    // 30 to 60, this fills 0 to 10 and 60 to 100.
    int32_t x = area.left;
    for (const auto& [left, right] : spans) {
      if (left > x) canvas.FillRect({x, top, left, bottom}, pixel);
      // A span may end inside an earlier, wider one, so x must not move back.
      x = std::max(x, right);
    }
    if (x < area.right) canvas.FillRect({x, top, area.right, bottom}, pixel);
  }
}

}  // namespace

Widget::Widget(std::string name, Layer layer)
    : name_(std::move(name)), layer_(layer), handle_(NextHandle()) {
  Handles()[handle_] = this;
}

Widget::~Widget() {
  // Destroys the children while this widget's members and handle entry still exist; left to member
  // destruction, they would go after the handle.
  children_.clear();
  Handles().erase(handle_);
}

Widget* Widget::FromHandle(WindowHandle handle) {
  const auto found = Handles().find(handle);
  return found == Handles().end() ? nullptr : found->second;
}

void Widget::DestroyUnloaded(const ToolkitKey&) {
  while (!Unloaded().empty()) {
    // Destructors may unload further widgets, so the list is taken out whole before anything is
    // destroyed, and the loop repeats for what they add.
    auto batch = std::move(Unloaded());
    // Has to precede the end of this block, where batch is destroyed, or it would drop widgets
    // added by those destructors.
    Unloaded().clear();
  }
}

Window* Widget::TopLevel() {
  Widget* node = this;
  while (node->parent_ != nullptr) node = node->parent_;
  // Null when the topmost widget is not a Window, as in a tree not yet adopted into one.
  return dynamic_cast<Window*>(node);
}

void Widget::Left(float vNewValue) { SetGeometry(vNewValue, top_, width_, height_); }
void Widget::Top(float vNewValue) { SetGeometry(left_, vNewValue, width_, height_); }
void Widget::Width(float vNewValue) { SetGeometry(left_, top_, vNewValue, height_); }
void Widget::Height(float vNewValue) { SetGeometry(left_, top_, width_, vNewValue); }
void Widget::Move(float left, float top) { SetGeometry(left, top, width_, height_); }
void Widget::Move(float left, float top, float width, float height) {
  SetGeometry(left, top, width, height);
}

void Widget::SetGeometry(float left, float top, float width, float height) {
  // A negative extent means nothing on screen; keep it as written but paint nothing.
  const bool resized = !sized_ || width != width_ || height != height_;
  const bool changed = resized || left != left_ || top != top_;
  // The place it leaves needs repainting as much as the one it takes.
  if (changed) Refresh();
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  sized_ = true;
  if (changed) Refresh();
  // Comes after all four values are stored, because overrides read them: TextBox lays its text out
  // again here.
  if (resized) SizeChanged();
}

void Widget::Visible(bool vNewValue) {
  if (visible_ == vNewValue) return;
  // Only one of the two marks anything: the area it leaves or the one it takes.
  Refresh();
  visible_ = vNewValue;
  Refresh();
  // Showing a widget inside a hidden container notifies nobody yet; NotifyShown reaches it when
  // that container is shown.
  if (visible_ && Showing()) NotifyShown();
}

bool Widget::Showing() const {
  for (const Widget* node = this; node != nullptr; node = node->parent_) {
    if (!node->visible_) return false;
    if (node->parent_ == nullptr) {
      const auto* window = dynamic_cast<const Window*>(node);
      // Reached only if each widget on the way up is visible. A tree without a window at its top
      // does not show.
      return window != nullptr && window->Shown();
    }
  }
  return false;
}

void Widget::NotifyShown() {
  // A hidden child ends the walk for its whole subtree.
  if (!visible_) return;
  OnShow();
  for (const auto& child : children_) child->NotifyShown();
}

void Widget::Refresh() {
  // The window itself sits at the origin whatever its Left and Top say.
  Damage(parent_ == nullptr ? PixelRect{0, 0, INT32_MAX, INT32_MAX} : WindowPixelBounds());
}

void Widget::RefreshClientPart(PixelRect part) {
  const PixelRect bounds = WindowPixelBounds();
  const int32_t border = TwipsToPixels(BorderTwips());
  const auto at = [](int32_t origin, int32_t offset) {
    // Added in 64 bits and then narrowed, so a part that reaches to the integer limit does not
    // overflow.
    return NarrowToInt32(int64_t{origin} + offset);
  };
  // part counts from the client origin: with bounds starting at 100 and a border of 2, an offset
  // of 5 lands on 107.
  const int32_t x = at(bounds.left, border);
  const int32_t y = at(bounds.top, border);
  Damage(Intersect(bounds,
                   {at(x, part.left), at(y, part.top), at(x, part.right), at(y, part.bottom)}));
}

void Widget::Damage(PixelRect area) {
  // Meeting a hidden widget on the way up ends the loop with nothing marked, since none of what it
  // contains is on screen.
  for (Widget* node = this; node->visible_; node = node->parent_) {
    Widget* container = node->parent_;
    if (container == nullptr) {
      if (auto* window = dynamic_cast<Window*>(node)) window->Invalidate(area);
      return;
    }
    // Its containers show it only inside their client areas.
    if (container->parent_ != nullptr) area = Intersect(area, container->ClientWindowPixels());
  }
}

PixelRect Widget::ClientWindowPixels() const {
  return Inset(WindowPixelBounds(), TwipsToPixels(BorderTwips()));
}

PixelRect Widget::WindowPixelBounds() const {
  if (parent_ == nullptr) return PixelBounds(0, 0);
  // Painting places children from the container's client origin in whole pixels; the
  // same sums give the same rectangle.
  const bool parentIsWindow = parent_->parent_ == nullptr;
  // A window's own position is left out, so its children count from zero. A child at pixel 5 in a
  // container at 20 with a border of 2, inside a borderless window, starts at 27.
  const PixelRect container = parentIsWindow ? PixelRect{} : parent_->WindowPixelBounds();
  const int32_t border = TwipsToPixels(parent_->BorderTwips());
  return PixelBounds(container.left + border, container.top + border);
}

PixelRect Widget::VisibleWindowPixelBounds() const {
  if (!Showing()) return {};
  PixelRect visible = WindowPixelBounds();
  for (const Widget* container = parent_; container != nullptr; container = container->parent_) {
    if (const auto* window = dynamic_cast<const Window*>(container)) {
      // The window's pixel size makes the last cut, in place of the client rectangle used for
      // containers below it.
      return Intersect(visible, {0, 0, window->PixelWidth(), window->PixelHeight()});
    }
    visible = Intersect(visible, container->ClientWindowPixels());
  }
  // A widget outside any window shows nowhere.
  return {};
}

void Widget::ZOrder(int32_t position) {
  if (parent_ == nullptr) return;
  auto& stack = parent_->stacking_;
  stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
  // stacking_ runs from back to front, so 0 puts the widget on top and any other position puts it
  // at the bottom, in both cases only among widgets of its own layer.
  if (position == 0) {
    stack.push_back(this);
  } else {
    stack.insert(stack.begin(), this);
  }
  Refresh();
}

// By index: a visit that adds a child leaves the walk valid.
template <typename Visit>
void Widget::ForEachInPaintOrder(Visit visit) const {
  // The layer outranks the stacking: a windowless child brought to the front still paints before,
  // and so beneath, the windowed ones.
  for (const Layer layer : {Layer::kWindowless, Layer::kWindowed}) {
    for (size_t i = 0; i < stacking_.size(); ++i) {
      if (stacking_[i]->layer_ == layer) visit(*stacking_[i]);
    }
  }
}

std::vector<Widget*> Widget::PaintOrder() const {
  std::vector<Widget*> order;
  order.reserve(stacking_.size());
  ForEachInPaintOrder([&order](Widget& child) { order.push_back(&child); });
  return order;
}

void Widget::Adopt(std::unique_ptr<Widget> child) {
  child->parent_ = this;
  stacking_.push_back(child.get());
  // Taken before the move, which leaves child null.
  Widget& added = *child;
  children_.push_back(std::move(child));
  added.Refresh();
  // Called last, so an override finds its parent and both lists already in place.
  added.Created();
}

void Widget::Remove(Widget& child) {
  const auto found = std::find_if(children_.begin(), children_.end(),
                                  [&](const auto& owned) { return owned.get() == &child; });
  if (found == children_.end()) return;
  // Needs the parent link: once that is cleared, the child could no longer reach the window to
  // mark the area it leaves.
  child.Refresh();
  stacking_.erase(std::remove(stacking_.begin(), stacking_.end(), &child), stacking_.end());
  child.parent_ = nullptr;
  // The child is already detached, so its OnUnload no longer finds this window through TopLevel.
  child.NotifyUnloaded();
  // Parked rather than destroyed, so that a handler which unloads its own widget still has an
  // object to return to.
  Unloaded().push_back(std::move(*found));
  children_.erase(found);
}

void Widget::NotifyUnloaded() {
  OnUnload();
  for (const auto& child : children_) child->NotifyUnloaded();
}

Widget* Widget::Find(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
  }
  // A second loop, so that a direct child wins over a deeper widget of the same name in an earlier
  // branch.
  for (const auto& child : children_) {
    if (Widget* found = child->Find(name)) return found;
  }
  return nullptr;
}

std::vector<Widget*> Widget::Containers() const {
  std::vector<Widget*> containers;
  for (Widget* node = parent_; node != nullptr; node = node->parent_) containers.push_back(node);
  // Collected from the nearest outwards, then turned round so that the topmost container comes
  // first.
  std::reverse(containers.begin(), containers.end());
  return containers;
}

bool Widget::Within(const Widget& container) const {
  for (const Widget* node = this; node != nullptr; node = node->parent_) {
    // A widget counts as being within itself.
    if (node == &container) return true;
  }
  return false;
}

PixelRect Widget::PixelBounds(int32_t originX, int32_t originY) const {
  const int32_t left = originX + TwipsToPixels(left_);
  const int32_t top = originY + TwipsToPixels(top_);
  const int32_t width = std::max(0, TwipsToPixels(width_));
  const int32_t height = std::max(0, TwipsToPixels(height_));
  // The far edges come from the converted width and height, not from converting left_ + width_, so
  // the pixel size does not depend on the position.
  return {left, top, NarrowToInt32(int64_t{left} + width), NarrowToInt32(int64_t{top} + height)};
}

void Widget::ClientOriginInWindow(float& x, float& y) const {
  x = 0.0f;
  y = 0.0f;
  for (const Widget* node = this; node != nullptr && node->parent_ != nullptr;
       node = node->parent_) {
    // The widget's own border counts, as the result is its client origin. Left 100 in a container
    // at 200, each with a border of 30, gives 360 twips.
    x += node->left_ + node->BorderTwips();
    y += node->top_ + node->BorderTwips();
  }
  // Top-level windows have no offset of their own: their client area is the origin.
}

void Widget::PaintTree(Canvas& canvas, int32_t originX, int32_t originY, PixelRect clip) {
  if (!visible_) return;
  const PixelRect bounds = PixelBounds(originX, originY);
  const PixelRect visibleArea = Intersect(bounds, clip);
  // Ends the subtree too: children are confined to this widget's client area, so none could show.
  if (visibleArea.Empty()) return;
  // Comes before the children, which paint over it, and gets the wider clip that includes the
  // border.
  PaintSelf(canvas, bounds, visibleArea);
  const PixelRect client = Inset(bounds, TwipsToPixels(BorderTwips()));
  const PixelRect childClip = Intersect(client, visibleArea);
  if (childClip.Empty()) return;
  PaintChildren(canvas, client.left, client.top, childClip);
}

void Widget::PaintChildren(Canvas& canvas, int32_t originX, int32_t originY, PixelRect clip) {
  ForEachInPaintOrder([&](Widget& child) { child.PaintTree(canvas, originX, originY, clip); });
}

void Widget::PaintSelf(Canvas&, PixelRect, PixelRect) {}

void Widget::FillUnderChildren(Canvas& canvas, PixelRect bounds, PixelRect clip,
                               uint32_t pixel) const {
  // The same client and clip as PaintTree gives the children.
  const PixelRect client = Inset(bounds, TwipsToPixels(BorderTwips()));
  const PixelRect childClip = Intersect(client, clip);
  std::vector<PixelRect> covered;
  for (const Widget* child : stacking_) {
    if (!child->visible_) continue;
    const PixelRect opaque =
        Intersect(child->OpaqueArea(child->PixelBounds(client.left, client.top)), childClip);
    // Being cut to childClip keeps these rectangles inside clip, as FillOutside requires.
    if (!opaque.Empty()) covered.push_back(opaque);
  }
  FillOutside(canvas, clip, covered, pixel);
}

}  // namespace twipkit
