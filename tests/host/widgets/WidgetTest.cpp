// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/values/Colour.h"
#include "twipkit/host/widgets/Label.h"
#include "twipkit/host/widgets/PictureBox.h"
#include "twipkit/host/widgets/Widget.h"
#include "twipkit/host/widgets/Window.h"

namespace twipkit {
namespace {

// A white window, 200 x 100 pixels.
class PlainWindow : public Window {
 public:
  PlainWindow() : Window("Plain") {
    Move(0, 0, 3000, 1500);
    BackColor(RGB(255, 255, 255));
  }
};

class WidgetTest : public ::testing::Test {
 protected:
  // A surface without a border filled with one colour.
  PictureBox& Surface(Widget& parent, const std::string& name, Colour colour) {
    auto& surface = parent.Add<PictureBox>(name);
    surface.Border(BorderStyle::kNone);
    surface.BackColor(colour);
    return surface;
  }
  Colour At(int32_t x, int32_t y) { return PixelToColour(env.Render(window).Pixel(x, y)); }
  std::vector<std::string> Names(const std::vector<Widget*>& widgets) {
    std::vector<std::string> names;
    names.reserve(widgets.size());
    for (const Widget* widget : widgets) names.push_back(widget->Name());
    return names;
  }

  HeadlessHost env;
  PlainWindow& window = env.Open<PlainWindow>();
};

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

bool Same(float a, float b) { return std::isnan(a) ? std::isnan(b) : a == b; }

// Twips are kept as written, whatever they are, through each setter alone; pixels come only
// when painting, where no value may break the picture or paint a red surface outside itself.
TEST_F(WidgetTest, GeometryIsKeptExactlyAsWrittenThroughEachSetter) {
  PictureBox& red = Surface(window, "Red", RGB(255, 0, 0));
  red.Move(1500, 750, 300, 300);
  using Setter = void (Widget::*)(float);
  using Getter = float (Widget::*)() const;
  struct Side {
    const char* name;
    Setter set;
    Getter get;
    float before;
  };
  const Side sides[] = {{"Left", &Widget::Left, &Widget::Left, 1500},
                        {"Top", &Widget::Top, &Widget::Top, 750},
                        {"Width", &Widget::Width, &Widget::Width, 300},
                        {"Height", &Widget::Height, &Widget::Height, 300}};
  for (const Side& side : sides) {
    for (const float value :
         {-22.5f, 58.7333f, 435.0f / 7.40625f, 1e-3f, -1e30f, 3e38f, kInf, -kInf, kNaN}) {
      SCOPED_TRACE(::testing::Message() << side.name << " " << value);
      red.Move(1500, 750, 300, 300);
      (red.*side.set)(value);
      for (const Side& each : sides) {
        const float expected = &each == &side ? value : each.before;
        EXPECT_TRUE(Same((red.*each.get)(), expected)) << each.name;
      }
      env.Render(window);
    }
  }
  // A negative extent is kept, and paints nothing.
  red.Move(1500, 750, -300, 300);
  EXPECT_EQ(red.Width(), -300.0f);
  for (const int32_t x : {79, 80, 99, 100, 119}) EXPECT_EQ(At(x, 60), RGB(255, 255, 255)) << x;
}

TEST_F(WidgetTest, WindowedWidgetsLieInFrontOfWindowlessOnesAndZOrderMovesWithinALayer) {
  for (const char* name : {"W1", "L1", "W2", "L2"}) {
    const bool windowed = name[0] == 'W';
    window.Add<Widget>(name, windowed ? Layer::kWindowed : Layer::kWindowless);
  }
  const auto z = [&](const char* name, int32_t position) {
    return [&, name, position] { window.Find(name)->ZOrder(position); };
  };
  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> order;
  };
  const Step steps[] = {
      {"as created", [] {}, {"L1", "L2", "W1", "W2"}},
      {"L1 to the front", z("L1", 0), {"L2", "L1", "W1", "W2"}},
      {"W2 to the back", z("W2", 1), {"L2", "L1", "W2", "W1"}},
      {"the front one to the front", z("W1", 0), {"L2", "L1", "W2", "W1"}},
      {"L1 to the back", z("L1", 1), {"L1", "L2", "W2", "W1"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(Names(window.PaintOrder()), step.order);
  }
  // The children keep their creation order, the one contained controls are listed in.
  std::vector<std::string> created;
  for (const auto& child : window.Children()) created.push_back(child->Name());
  EXPECT_EQ(created, (std::vector<std::string>{"W1", "L1", "W2", "L2"}));
}

// The same order, painted: at (100, 50) a windowed red surface, a windowed green one over
// it, and a windowless blue label created last over both.
TEST_F(WidgetTest, ThePaintOrderIsWhatShows) {
  PictureBox& red = Surface(window, "Red", RGB(255, 0, 0));
  PictureBox& green = Surface(window, "Green", RGB(0, 255, 0));
  Label& blue = window.Add<Label>("Blue");
  blue.BackColor(RGB(0, 0, 255));
  for (Widget* widget : std::vector<Widget*>{&red, &green, &blue})
    widget->Move(1350, 600, 300, 300);
  EXPECT_EQ(At(100, 50), RGB(0, 255, 0));
  red.ZOrder(0);
  EXPECT_EQ(At(100, 50), RGB(255, 0, 0));
  blue.ZOrder(0);
  EXPECT_EQ(At(100, 50), RGB(255, 0, 0));
  red.Visible(false);
  green.Visible(false);
  EXPECT_EQ(At(100, 50), RGB(0, 0, 255));
}

// Visible is the widget's own setting; Showing also asks its containers and its window.
TEST_F(WidgetTest, AWidgetShowsOnlyWhileItAndEveryContainerAreVisibleInAShownWindow) {
  PictureBox& outer = Surface(window, "Outer", RGB(255, 0, 0));
  outer.Move(300, 300, 1500, 900);
  PictureBox& inner = Surface(outer, "Inner", RGB(0, 0, 255));
  inner.Move(300, 300, 600, 300);
  EXPECT_TRUE(inner.Showing());
  EXPECT_EQ(At(40, 40), RGB(0, 0, 255));

  outer.Visible(false);
  EXPECT_TRUE(inner.Visible());
  EXPECT_FALSE(inner.Showing());
  EXPECT_TRUE(inner.VisibleWindowPixelBounds().Empty());
  EXPECT_EQ(At(40, 40), RGB(255, 255, 255));
  outer.Visible(true);
  EXPECT_TRUE(inner.Showing());

  // A window not yet opened, and a widget no longer in any window, show nowhere.
  PlainWindow& unopened = env.Host().Create<PlainWindow>();
  EXPECT_FALSE(unopened.Add<Label>("Label").Showing());
  window.Remove(outer);
  EXPECT_FALSE(inner.Showing());
  EXPECT_EQ(inner.TopLevel(), nullptr);
  env.Host().DoEvents();
}

// A child with the name first, else the first descendant with it, each child's whole
// subtree searched in creation order before the next child's.
TEST_F(WidgetTest, FindPrefersAChildThenSearchesSubtreesInCreationOrder) {
  Widget& a = window.Add<Widget>("A", Layer::kWindowed);
  Widget& b = a.Add<Widget>("B", Layer::kWindowed);
  Label& deepBoth = b.Add<Label>("Both");
  Widget& c = window.Add<Widget>("C", Layer::kWindowed);
  PictureBox& shallowBoth = c.Add<PictureBox>("Both");
  Widget& deepNamed = b.Add<Widget>("Named", Layer::kWindowless);
  Widget& childNamed = window.Add<Widget>("Named", Layer::kWindowless);

  EXPECT_EQ(window.Find("Both"), &deepBoth);  // A's subtree before C, however shallow C's is
  EXPECT_EQ(c.Find("Both"), &shallowBoth);
  EXPECT_EQ(window.Find("Named"), &childNamed);
  EXPECT_EQ(a.Find("Named"), &deepNamed);
  EXPECT_EQ(window.Find("Missing"), nullptr);
  EXPECT_EQ(a.Find("A"), nullptr);  // only below itself
  // FindAs looks at the first widget of the name only.
  EXPECT_EQ(window.FindAs<PictureBox>("Both"), nullptr);
  EXPECT_EQ(window.FindAs<Label>("Both"), &deepBoth);

  window.Remove(a);
  EXPECT_EQ(window.Find("Both"), &shallowBoth);
  env.Host().DoEvents();

  EXPECT_EQ(Names(shallowBoth.Containers()), (std::vector<std::string>{"Plain", "C"}));
  EXPECT_TRUE(shallowBoth.Within(c));
  EXPECT_TRUE(shallowBoth.Within(shallowBoth));
  EXPECT_FALSE(c.Within(shallowBoth));
}

// Each widget has its own handle, which finds it until it is destroyed; an unloaded widget
// lives, and is found by its handle, until the host's handlers are done with it.
TEST_F(WidgetTest, HandlesFindTheirWidgetUntilItIsDestroyedAndAreNeverReused) {
  Label& one = window.Add<Label>("One");
  Label& two = window.Add<Label>("Two");
  EXPECT_NE(one.hWnd(), two.hWnd());
  EXPECT_NE(one.hWnd(), WindowHandle{0});
  EXPECT_EQ(Widget::FromHandle(one.hWnd()), &one);
  EXPECT_EQ(Widget::FromHandle(window.hWnd()), &window);
  EXPECT_EQ(Widget::FromHandle(0), nullptr);

  const WindowHandle gone = one.hWnd();
  window.Remove(one);
  EXPECT_EQ(Widget::FromHandle(gone), &one);
  env.Host().DoEvents();
  EXPECT_EQ(Widget::FromHandle(gone), nullptr);
  const Label& three = window.Add<Label>("Three");
  EXPECT_GT(three.hWnd(), two.hWnd());
}

}  // namespace
}  // namespace twipkit
