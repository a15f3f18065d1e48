// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "twipkit/Export.h"
#include "twipkit/host/pixels/Canvas.h"
#include "twipkit/host/pixels/PixelBuffer.h"
#include "twipkit/host/values/Colour.h"
#include "twipkit/host/values/Event.h"
#include "twipkit/host/values/Keys.h"
#include "twipkit/host/values/TwipBox.h"
#include "twipkit/host/widgets/ToolkitKey.h"

namespace twipkit {

class Window;

// Windowed widgets (surfaces, text boxes, composite controls) always lie in front of the
// windowless ones (labels, images, shapes) of the same container.
enum class Layer { kWindowless, kWindowed };

using WindowHandle = int32_t;

using PointerEvent = Event<int16_t&, int16_t&, float&, float&>;

// A node of the widget tree. Geometry is in twips, relative to the container's client
// area, stored exactly as written; pixels appear only when painting.
class TWIPKIT_API Widget {
 public:
  Widget(std::string name, Layer layer);
  virtual ~Widget();
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;

  const std::string& Name() const { return name_; }
  Widget* Parent() const { return parent_; }
  Layer GetLayer() const { return layer_; }
  // The top-level window this widget belongs to, or nullptr while detached.
  Window* TopLevel();

  float Left() const { return left_; }
  float Top() const { return top_; }
  float Width() const { return width_; }
  float Height() const { return height_; }
  void Left(float vNewValue);
  void Top(float vNewValue);
  void Width(float vNewValue);
  void Height(float vNewValue);
  void Move(float left, float top);
  void Move(float left, float top, float width, float height);
  void Move(const TwipBox& box) { Move(box.left, box.top, box.width, box.height); }

  bool Visible() const { return visible_; }
  void Visible(bool vNewValue);
  // Visible itself and in every container up to its window.
  bool Showing() const;

  // Marks the widget for repainting; the frame is composed when control returns to the loop.
  // Only what shows is marked: nothing while it or a container is hidden, and only what of
  // it lies inside its containers.
  void Refresh();
  // 0 brings the widget to the front of its layer, 1 sends it to the back.
  void ZOrder(int32_t position = 0);

  // Children in creation order (the order contained controls are enumerated in).
  const std::vector<std::unique_ptr<Widget>>& Children() const { return children_; }
  // Children back to front as they are painted.
  std::vector<Widget*> PaintOrder() const;
  template <typename T, typename... Args>
  T& Add(Args&&... args) {
    auto child = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *child;
    Adopt(std::move(child));
    return added;
  }
  // Unloads a child; it is destroyed once no handler can still be running on it.
  void Remove(Widget& child);
  // A child with this name, else the first such descendant, searching in creation order.
  Widget* Find(std::string_view name) const;
  template <typename T>
  T* FindAs(std::string_view name) const {
    return dynamic_cast<T*>(Find(name));
  }
  // Its containers, outermost first: its window (or the top of its tree) down to its parent.
  std::vector<Widget*> Containers() const;
  // Whether it is container itself or lies somewhere inside it.
  bool Within(const Widget& container) const;

  PointerEvent MouseDown;
  PointerEvent MouseUp;
  PointerEvent MouseMove;
  Event<> Click;

  // Whether a press over the widget stops at it (shapes let it through; timers are never hit).
  virtual bool TakesPointer() const { return true; }
  virtual bool TakesFocus() const { return false; }
  virtual void KeyDown(Key, int16_t) {}
  virtual void TextInput(std::string_view) {}
  virtual void FocusChanged(bool) {}
  // Keys and text for the focused widget are offered first to its containers, outermost
  // first; one that returns true takes them, and the focused widget never sees them.
  virtual bool PreviewKeyDown(Key, int16_t) { return false; }
  virtual bool PreviewTextInput(std::string_view) { return false; }
  // The focus came to a widget inside this one from outside it, or left for outside it.
  virtual void FocusWithinChanged(bool) {}
  // Whether the widget shows its focus itself (a text box its caret); the others get the
  // window's focus cue once the keyboard has been used there.
  virtual bool ShowsFocusItself() const { return false; }

  // The mouse wheel, turned by notches (positive away from the user), goes to the widget
  // under the pointer and up its containers until one returns true from WheelTurned. Before
  // that each container, outermost first, is offered it in WheelOverPart with the widget
  // under the pointer: a control that scrolls as a whole takes it there from its parts.
  virtual bool WheelTurned(int32_t) { return false; }
  virtual bool WheelOverPart(Widget&, int32_t) { return false; }
  // Pointer input that a widget handles itself, after its events are raised (text boxes).
  virtual void PointerPressed(float, float, int16_t, int16_t) {}
  virtual void PointerDragged(float, float, int16_t) {}

  // Distance in twips from the outer edge to the client area, on every side.
  virtual float BorderTwips() const { return 0.0f; }
  // Twips per unit of the coordinates this widget gives its children's pointer events.
  virtual float ScaleUnitTwips() const { return 1.0f; }

  // Destroys widgets unloaded during handlers; the host calls it when no handler runs.
  static void DestroyUnloaded(const ToolkitKey&);

  WindowHandle hWnd() const { return handle_; }
  static Widget* FromHandle(WindowHandle handle);

  // The widget's outer rectangle in pixels for a container client origin.
  PixelRect PixelBounds(int32_t originX, int32_t originY) const;
  // The widget's outer rectangle in its window's pixels.
  PixelRect WindowPixelBounds() const;
  // The part of it that its containers and its window let show, where the pointer can
  // reach it; empty while it is not showing.
  PixelRect VisibleWindowPixelBounds() const;
  // Position of the client origin in twips from the window's client origin.
  void ClientOriginInWindow(float& x, float& y) const;

 protected:
  virtual void PaintSelf(Canvas& canvas, PixelRect bounds, PixelRect clip);
  // The area of bounds that PaintSelf always covers with opaque pixels, whatever it shows;
  // what lies under it need not be painted. A subclass that paints less says so.
  virtual PixelRect OpaqueArea(PixelRect) const { return {}; }
  // Fills clip, the widget's own area, with pixel except where its children paint opaque
  // pixels over it anyway: backgrounds that are about to be covered cost nothing.
  void FillUnderChildren(Canvas& canvas, PixelRect bounds, PixelRect clip, uint32_t pixel) const;
  // Marks part of the client area for repainting, in client pixels: what a drawing call
  // touched.
  void RefreshClientPart(PixelRect part);
  // Runs after the size changed (or at the first sizing for those that ask for it).
  virtual void SizeChanged() {}
  // Runs once the widget is fully constructed and placed in its container.
  virtual void Created() {}
  // Runs when the widget becomes visible while its window is shown.
  virtual void OnShow() {}
  void NotifyShown();
  // Runs when the widget, or a container it is in, is unloaded.
  virtual void OnUnload() {}

 private:
  // Paints the widget and its children onto canvas; origin is the container's client
  // origin in the canvas's logical pixels and clip bounds what may be touched.
  void PaintTree(Canvas& canvas, int32_t originX, int32_t originY, PixelRect clip);
  // Paints the children in PaintOrder, origin being the client origin: without building
  // the order, since every frame walks every container the damage meets.
  void PaintChildren(Canvas& canvas, int32_t originX, int32_t originY, PixelRect clip);
  template <typename Visit>
  void ForEachInPaintOrder(Visit visit) const;
  // Marks area (window pixels) as far as the widget shows there.
  void Damage(PixelRect area);
  // The client area in its window's pixels, whether its containers show it or not.
  PixelRect ClientWindowPixels() const;
  void Adopt(std::unique_ptr<Widget> child);
  void NotifyUnloaded();
  void SetGeometry(float left, float top, float width, float height);
  void Detach(Widget& child);

  std::string name_;
  Layer layer_;
  Widget* parent_ = nullptr;
  float left_ = 0.0f;
  float top_ = 0.0f;
  float width_ = 0.0f;
  float height_ = 0.0f;
  bool visible_ = true;
  bool sized_ = false;
  WindowHandle handle_ = 0;
  std::vector<std::unique_ptr<Widget>> children_;
  std::vector<Widget*> stacking_;  // back to front, both layers mixed

  friend class Window;
};

}  // namespace twipkit
