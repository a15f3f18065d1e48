// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "twipkit/controls/combo/ControlCombo.h"
#include "twipkit/host/widgets/IntervalTimer.h"
#include "twipkit/tests/support/ComboHarness.h"

namespace twipkit {
namespace {

using combotest::ComboHarness;
using combotest::kPitch;

// Checks what the combo keeps as its items, which of them its rows show, and what its members
// answer about them. The fixture is itself a ComboHarness, so each test drives a new combo through
// Fill, ClickButton, ScrollToEnd and PickRow, then reads rows, bar and field. Two numberings meet
// here: List and ListIndex count items from 0, while rows and ListGetIndex count from 1, so row 3
// of an unscrolled list shows "Essai2".
class ControlComboListTest : public ::testing::Test, public ComboHarness {
 protected:
  // Walks the rows from 1 until Row gives null, so the result holds exactly the rows that exist,
  // ten at most however many items there are.
  std::vector<std::string> RowCaptions() {
    std::vector<std::string> captions;
    for (int32_t i = 1; Row(i) != nullptr; ++i) captions.push_back(Row(i)->Caption());
    return captions;
  }
  // Both ends are included: Essais(1, 10) is the ten captions of a list scrolled by one item.
  static std::vector<std::string> Essais(int32_t from, int32_t to) {
    std::vector<std::string> texts;
    for (int32_t i = from; i <= to; ++i) texts.push_back("Essai" + std::to_string(i));
    return texts;
  }
};

TEST_F(ControlComboListTest, AComboWithoutItemsAnswersEveryMember) {
  // An empty text is not taken as an item, so the combo still counts as having none.
  combo().AddItem("");
  EXPECT_EQ(combo().ListCount(), 0);
  EXPECT_EQ(combo().ListGetIndex(), 0);
  // The interval stays 0 until there is an item; the next test finds it at 1 with a single one.
  EXPECT_EQ(Child<IntervalTimer>("Timer1").Interval(), 0);
  // ListIndex is asked before List writes at the same index, so each answer shows that the earlier
  // writes left nothing at this one.
  for (const int16_t index : std::array<int16_t, 6>{0, -1, -2, 5, INT16_MIN, INT16_MAX}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(combo().ListIndex(index), "");
    combo().List(index, "stored");
    EXPECT_EQ(Field().Text(), "");
  }
  combo().RemoveLabel();
  EXPECT_EQ(Row(1), nullptr);
  EXPECT_EQ(combo().ListCount(), 0);
}

TEST_F(ControlComboListTest, ItemsBecomeRowsUpToTenAndTheBarCountsTheRest) {
  struct Case {
    int32_t items;
    int32_t rows;
    bool barShown;
    float max;  // 0: the bar's design value, never written
  } cases[] = {{1, 1, false, 0}, {10, 10, false, 0}, {11, 10, true, 1}, {12, 10, true, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    // A combo of its own for each case, since items added for one would count in the next.
    ComboHarness fresh;
    fresh.Fill(c.items);
    EXPECT_EQ(fresh.combo().ListCount(), c.items);
    for (int32_t i = 1; i <= c.rows; ++i) {
      const Label* row = fresh.Row(i);
      ASSERT_NE(row, nullptr) << i;
      EXPECT_EQ(row->Caption(), "Essai" + std::to_string(i - 1));
      EXPECT_FLOAT_EQ(row->Top(), static_cast<float>(i - 1) * kPitch);
      EXPECT_FLOAT_EQ(row->Left(), 30);
      // Shorter than the 210-twip pitch, which leaves 15 twips between one row and the next.
      EXPECT_FLOAT_EQ(row->Height(), 195);
      EXPECT_TRUE(row->Visible());
    }
    EXPECT_EQ(fresh.Row(c.rows + 1), nullptr);
    EXPECT_FLOAT_EQ(fresh.Panel().Height(), static_cast<float>(c.rows) * kPitch);
    EXPECT_EQ(fresh.Bar().Visible(), c.barShown);
    EXPECT_EQ(fresh.Bar().Max(), c.max);
    EXPECT_EQ(fresh.Bar().Min(), 0);
    EXPECT_EQ(fresh.Child<IntervalTimer>("Timer1").Interval(), 1);
  }
}

TEST_F(ControlComboListTest, RowsLieBehindTheHighlightAndThePointerCatcher) {
  Fill(3);
  std::vector<std::string> order;
  for (const Widget* child : Panel().PaintOrder()) order.push_back(child->Name());
  // Three items make the first three "Labels"; the one after Shape1 is no row but the template
  // they share their name with.
  EXPECT_EQ(order, (std::vector<std::string>{"Labels", "Labels", "Labels", "Label1", "Shape1",
                                             "Labels", "VScrollBar"}));
}

TEST_F(ControlComboListTest, DuplicatesAndTheOrderOfCallsAreKept) {
  for (const char* text : {"b", "a", "b"}) combo().AddItem(text);
  EXPECT_EQ(combo().ListCount(), 3);
  EXPECT_EQ(RowCaptions(), (std::vector<std::string>{"b", "a", "b"}));
}

TEST_F(ControlComboListTest, TheBarScrollsTheRowsAndTheFieldFollowsTheHighlightedRow) {
  Fill(11);
  ClickButton();
  ScrollToEnd();  // Max is 1: a Change with value 1
  EXPECT_EQ(Bar().Value(), 1);
  EXPECT_EQ(RowCaptions(), Essais(1, 10));
  // The opening put the highlight on row 1, which now shows the second item.
  EXPECT_EQ(Field().Text(), " Essai1");
  // Highlighted row plus scroll offset: row 1 with one item scrolled off gives 2.
  EXPECT_EQ(combo().ListGetIndex(), 2);
}

TEST_F(ControlComboListTest, ListIndexShowsAnItemWithoutMovingTheHighlight) {
  Fill(11);
  ClickButton();
  HoverPanel(2 * kPitch + 100);  // row 3
  ClickButton();                 // closed again, the highlight on row 3
  const float barTop = Highlight().Top();
  // The cases share one combo and their order matters: index 11, one past the last item, leaves
  // the field as the case for 10 wrote it, while -1 blanks it to the single leading space.
  struct Case {
    int16_t index;
    const char* returned;
    const char* field;
  } cases[] = {
      {0, "Essai0", " Essai0"},
      {10, "Essai10", " Essai10"},
      {11, "", " Essai10"},
      {-1, "", " "},
      {-2, "", " "},
      {INT16_MAX, "", " "},
      {INT16_MIN, "", " "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(combo().ListIndex(c.index), c.returned);
    EXPECT_EQ(Field().Text(), c.field);
    EXPECT_EQ(combo().ListGetIndex(), 3);
    EXPECT_FLOAT_EQ(Highlight().Top(), barTop);
  }
}

TEST_F(ControlComboListTest, ListReplacesAnItemAndShowsTheRowsFromTheFirstAgain) {
  Fill(11);
  ClickButton();
  ScrollToEnd();
  combo().List(2, "Changed");
  std::vector<std::string> expected = Essais(0, 9);
  // Item 2 counted from 0, so the third row.
  expected[2] = "Changed";
  EXPECT_EQ(RowCaptions(), expected);
  EXPECT_EQ(Bar().Value(), 1);  // the bar itself stays where it was
  EXPECT_EQ(Field().Text(), " Essai0");
  // The number follows the rows as shown, not the bar: row 1 shows the first item again, so it is
  // 1 although the bar still stands at 1.
  EXPECT_EQ(combo().ListGetIndex(), 1);
  // Asked only after the field was checked, because ListIndex also writes the item it returns into
  // the field.
  EXPECT_EQ(combo().ListIndex(2), "Changed");
  // Beyond the items nothing happens; -1 stores into the slot no row shows.
  combo().List(11, "ignored");
  combo().List(-2, "ignored");
  combo().List(-1, "slot zero");
  EXPECT_EQ(combo().ListIndex(-1), "slot zero");
  EXPECT_EQ(combo().ListCount(), 11);
  EXPECT_EQ(RowCaptions(), expected);
}

TEST_F(ControlComboListTest, ListBeforeTheFirstOpeningShowsTheTemplatesCaption) {
  Fill(3);
  combo().List(0, "First");
  EXPECT_EQ(Field().Text(), " Label1");
  EXPECT_EQ(combo().ListGetIndex(), 0);
}

TEST_F(ControlComboListTest, ListGetIndexNumbersThePickedItemFromOne) {
  Fill(11);
  EXPECT_EQ(combo().ListGetIndex(), 0);
  // The unscrolled case has to come first: the scroll outlasts closing, so every later opening
  // starts at the end. There the number is the row plus 1, and the field shows the item one below
  // it, as row 3 gives 4 and " Essai3".
  struct Case {
    bool scrolled;
    int32_t row;
    int16_t number;
    const char* field;
  } cases[] = {{false, 1, 1, " Essai0"},
               {true, 1, 2, " Essai1"},
               {true, 3, 4, " Essai3"},
               {true, 10, 11, " Essai10"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    ClickButton();
    if (c.scrolled) ScrollToEnd();
    PickRow(c.row);
    EXPECT_EQ(combo().ListGetIndex(), c.number);
    EXPECT_EQ(Field().Text(), c.field);
  }
}

// The bar's Large comes from its length, which is 0 while the panel was never laid out at
// its height; the combo's Resize sets it again from the real length.
TEST_F(ControlComboListTest, TheBarsArrowBoxStepsOnceThePanelWasLaidOut) {
  // 1010 items: Max 1000 over the 2100-twip bar gives a step of 2100 / 1000 * 30 = 63.
  Fill(1010);
  // The opening grows the combo, and the Resize this brings gives the bar its real length before
  // the arrow box is used.
  ClickButton();
  const Widget& increment = *Bar().Find("PictBas");
  ClickAt(increment, 135, 200);  // from 0 to 63, in the start zone: still 0
  EXPECT_EQ(Bar().Value(), 0);
  ClickAt(increment, 135, 200);  // 240 + 63: the thumb at 63 of 720, 87.5 -> 88
  EXPECT_EQ(Bar().Value(), 88);
  // The bar's value is the index of the item in the first row, so 88 shows items 88 to 97.
  EXPECT_EQ(RowCaptions(), Essais(88, 97));
}

TEST_F(ControlComboListTest, TheEleventhItemOfTheDemonstrationScrollsByTheArrowBox) {
  Fill(11);
  ClickButton();
  // With Max 1 the same formula gives a step of 2100 / 1 * 30 = 63000, longer than the whole bar,
  // so a single click reaches the end.
  ClickAt(*Bar().Find("PictBas"), 135, 200);
  EXPECT_EQ(Bar().Value(), 1);
  EXPECT_EQ(RowCaptions(), Essais(1, 10));
}

// With the row labels gone, the rows there were read as the empty text.
TEST_F(ControlComboListTest, AfterRemoveLabelEveryMemberStillAnswers) {
  Fill(11);
  ClickButton();
  PickRow(2);
  combo().RemoveLabel();
  EXPECT_EQ(Row(1), nullptr);
  EXPECT_NE(combo().FindAs<Label>("Labels"), nullptr);  // the template stays
  EXPECT_EQ(combo().ListCount(), 11);
  // Items are stored apart from the row labels, so they can still be read by index.
  EXPECT_EQ(combo().ListIndex(10), "Essai10");
  combo().List(0, "First");
  // The leading space is still written, followed by the empty text of the missing row.
  EXPECT_EQ(Field().Text(), " ");
  ClickButton();
  ScrollToEnd();
  EXPECT_EQ(Field().Text(), " ");
  HoverPanel(4 * kPitch);
  PickRow(3);
  EXPECT_EQ(Field().Text(), " ");
  EXPECT_EQ(window.clicks, 2);
  // The highlight and the scroll work without labels: row 3 plus one item scrolled off is 4.
  EXPECT_EQ(combo().ListGetIndex(), 4);
  EXPECT_FALSE(Panel().Visible());
}

// More items than a 16-bit count holds are not taken: every count and number stays exact.
TEST_F(ControlComboListTest, ItemsBeyondSixteenBitsAreIgnored) {
  // One item more than the limit, so exactly the last, "Essai32767", is dropped.
  Fill(ControlCombo::kMaxItems + 1);
  EXPECT_EQ(combo().ListCount(), 32767);
  EXPECT_EQ(combo().ListIndex(32766), "Essai32766");
  EXPECT_EQ(combo().ListIndex(32767), "");
  // 32767 items less the 10 rows.
  EXPECT_EQ(Bar().Max(), 32757);
  ClickButton();
  ScrollToEnd();
  PickRow(10);
  // The last row at the end of the scroll, 32757 + 10, is the largest number an int16_t holds; one
  // more item would not fit.
  EXPECT_EQ(combo().ListGetIndex(), 32767);
  EXPECT_EQ(Field().Text(), " Essai32766");
}

}  // namespace
}  // namespace twipkit
