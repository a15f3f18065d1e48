// SPDX-License-Identifier: MIT
#pragma once

#include "twipkit/Export.h"

namespace twipkit {

// A pass that only the toolkit's own machinery can make. Members that take one (showing a
// window, composing and presenting frames, installing services, destroying unloaded
// widgets) run the toolkit, and a control that calls one does not build: it can neither
// make a key nor copy or move one it is handed, so keys are passed on by reference.
//
// Keys are made by the classes derived from ToolkitKey::Issuer alone. The runtime defines
// that class (host/runtime/ToolkitKeyIssuer.h), out of the reach of the layers a control
// builds against, so the key names no class of the layers above it.
class TWIPKIT_API ToolkitKey final {
 public:
  class Issuer;

  ToolkitKey(const ToolkitKey&) = delete;
  ToolkitKey& operator=(const ToolkitKey&) = delete;
  // Not trivial, so that no compiler lets std::bit_cast make a key out of bytes.
  ~ToolkitKey() {}

 private:
  ToolkitKey() = default;
};

}  // namespace twipkit
