// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "twipkit/app/Form1.h"
#include "twipkit/app/Gallery.h"
#include "twipkit/fuzz/support/EventStream.h"
#include "twipkit/fuzz/support/FuzzBytes.h"
#include "twipkit/fuzz/support/FuzzInput.h"
#include "twipkit/fuzz/support/MonkeyEvent.h"
#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/widgets/TextBox.h"

// The corpus inputs written by hand do what their names say. They are read byte by byte in
// order, so an input means the same events whichever compiler built the reader: a fuzzer
// built with one and a monkey built with another see the same session.
namespace twipkit {
namespace {

std::vector<MonkeyEvent> InputEvents(const std::string& target, const std::string& input) {
  const auto data =
      fuzz::ReadFuzzInput(std::string(TWIPKIT_SOURCE_DIR) + "/fuzz/corpus/" + target + "/" + input);
  EXPECT_TRUE(data) << target << "/" << input;
  if (!data) return {};
  fuzz::FuzzBytes bytes(data->data(), data->size());
  return fuzz::StreamEvents(bytes);
}

// Each bar of the gallery starts at 0; the input moves the one it is named for and no other.
TEST(MonkeyEventTest, GalleryInputsMoveTheBarTheyAreNamedFor) {
  const struct {
    const char* input;
    size_t moved;  // of the container's bar, the plain vertical one and the plain horizontal
  } cases[] = {{"drag-container-bar", 0}, {"hold-vertical-box", 1}, {"hold-horizontal-box", 2}};
  for (const auto& named : cases) {
    SCOPED_TRACE(named.input);
    HeadlessHost env;
    Gallery& gallery = env.Open<Gallery>();
    for (const MonkeyEvent& event : InputEvents("GalleryEventStreamFuzz", named.input)) {
      event.Apply(env, gallery);
    }
    const int16_t values[] = {gallery.CTL1.FindAs<ControlVScrollBar>("VScrollBar")->Value(),
                              gallery.ControlVScrollBar1.Value(),
                              gallery.ControlHScrollBar1.Value()};
    for (size_t bar = 0; bar < std::size(values); ++bar) {
      if (bar == named.moved) {
        EXPECT_GT(values[bar], 0) << "bar " << bar;
      } else {
        EXPECT_EQ(values[bar], 0) << "bar " << bar;
      }
    }
  }
}

// A click on the field above the combo, "ab" typed, Backspace, Ctrl+Left to its start and a
// byte that is not UTF-8 typed there.
TEST(MonkeyEventTest, TypeTextEditsTheFieldItClicks) {
  HeadlessHost env;
  Form1& form = env.Open<Form1>();
  for (const MonkeyEvent& event : InputEvents("EventStreamFuzz", "type-text")) {
    event.Apply(env, form);
  }
  EXPECT_EQ(form.Text3.Text(),
            "\xff"
            "a");
}

}  // namespace
}  // namespace twipkit
