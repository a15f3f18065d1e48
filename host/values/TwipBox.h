// SPDX-License-Identifier: MIT
#pragma once

#include "twipkit/Export.h"

// A widget's place in its container, in twips: where a design puts a child.
namespace twipkit {

struct TWIPKIT_API TwipBox {
  float left;
  float top;
  float width;
  float height;
};

}  // namespace twipkit
