// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/widgets/LabelArray.h"
#include "twipkit/host/widgets/PictureBox.h"
#include "twipkit/host/widgets/Window.h"

namespace twipkit {
namespace {

// Builds a label array around a label that already sits in a panel, then loads and unloads further
// elements and checks what the array and the panel hold. The existing label serves as element 0
// and as the model for the copies, so it is fully set up before the array is constructed. Each
// test gets its own host and window.
class ArrayWindow : public Window {
 public:
  ArrayWindow() : Window("Array") {
    Move(0, 0, 3000, 3000);
    PictureBox& panel = Add<PictureBox>("Panel");
    panel.Move(0, 0, 3000, 3000);
    Label& element0 = panel.Add<Label>("Labels");
    element0.Move(30, 60, 480, 195);
    element0.Caption("Label1");
    element0.Transparent(true);  // visible, so a copy that stays hidden shows the rule
    labels = std::make_unique<LabelArray>(panel, element0);
  }
  std::unique_ptr<LabelArray> labels;
};

class LabelArrayTest : public ::testing::Test {
 protected:
  HeadlessHost env;
  ArrayWindow& window = env.Open<ArrayWindow>();
  // Bound through window, which in turn needs env, so the three members must keep this order.
  LabelArray& labels = *window.labels;
};

TEST_F(LabelArrayTest, LoadedElementCopiesElementZeroHidden) {
  Label* element = labels.Load(1);
  ASSERT_NE(element, nullptr);
  EXPECT_EQ(element->Index(), 1);
  EXPECT_EQ(element->Caption(), "Label1");
  EXPECT_TRUE(element->Transparent());
  EXPECT_FALSE(element->Visible());
  EXPECT_FLOAT_EQ(element->Left(), 30);
  EXPECT_FLOAT_EQ(element->Height(), 195);
  EXPECT_EQ(labels(1), element);
  // Count includes element 0, while UBound is the highest index: one loaded element gives 2 and 1.
  EXPECT_EQ(labels.Count(), 2);
  EXPECT_EQ(labels.UBound(), 1);
}

TEST_F(LabelArrayTest, LoadRefusesTakenOrNegativeIndexes) {
  ASSERT_NE(labels.Load(1), nullptr);
  EXPECT_EQ(labels.Load(1), nullptr);
  // Index 0 is taken from the start by the original label.
  EXPECT_EQ(labels.Load(0), nullptr);
  EXPECT_EQ(labels.Load(-1), nullptr);
  EXPECT_EQ(labels.Count(), 2);
}

TEST_F(LabelArrayTest, UnloadReportsWhatItCouldNotDoAndKeepsElementZero) {
  for (int32_t i = 1; i <= 3; ++i) labels.Load(i);
  // The cases run in order on one array, so index 2 unloads the first time and is refused the
  // second.
  struct Case {
    int32_t index;
    bool unloaded;
  } cases[] = {{0, false}, {2, true}, {2, false}, {7, false}, {-1, false}, {3, true}, {1, true}};
  for (const auto& c : cases) EXPECT_EQ(labels.Unload(c.index), c.unloaded) << c.index;
  // Four elements less the three unloaded leave element 0.
  EXPECT_EQ(labels.Count(), 1);
  EXPECT_NE(labels(0), nullptr);
  EXPECT_EQ(labels(2), nullptr);
  // The unloaded elements have left the container too.
  EXPECT_EQ(window.Find("Panel")->Children().size(), 1u);
}

}  // namespace
}  // namespace twipkit
