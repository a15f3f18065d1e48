// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "twipkit/assets/Assets.h"

namespace twipkit {
namespace {

// The pictures decoded when the library was built are exactly what decoding the stored
// files gives now, and each is decoded once for every control that shows it.
TEST(DecodedPicturesTest, EachMatchesItsStoredFileDecodedNow) {
  struct Case {
    const char* name;
    const Picture& (*decoded)();
    std::span<const uint8_t> (*stored)();
  };
  for (const Case& c :
       {Case{"ThumbVertical", assets::ThumbVerticalPicture, assets::ThumbVerticalIcon},
        Case{"ThumbHorizontal", assets::ThumbHorizontalPicture, assets::ThumbHorizontalIcon},
        Case{"Grip", assets::GripPicture, assets::GripIcon},
        Case{"PlainHorizontalThumb", assets::PlainHorizontalThumbPicture,
             assets::PlainHorizontalThumbIcon},
        Case{"Face", assets::FacePicture, assets::FaceBitmap}}) {
    SCOPED_TRACE(c.name);
    const Picture now = Picture::FromBytes(c.stored());
    const Picture& built = c.decoded();
    EXPECT_EQ(built.Width(), now.Width());
    EXPECT_EQ(built.Height(), now.Height());
    EXPECT_EQ(built.Pixels().Pixels(), now.Pixels().Pixels());
    EXPECT_EQ(&c.decoded(), &built);
  }
}

}  // namespace
}  // namespace twipkit
