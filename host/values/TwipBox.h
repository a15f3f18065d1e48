// SPDX-License-Identifier: MIT
#pragma once

// A widget's place in its container, in twips: where a design puts a child.
namespace twipkit {

struct TwipBox {
  float left;
  float top;
  float width;
  float height;
};

}  // namespace twipkit
