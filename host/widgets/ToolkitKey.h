#pragma once

namespace twipkit {

// A pass that only the toolkit's own machinery can make. Members that take one (showing a
// window, composing and presenting frames, installing services, destroying unloaded
// widgets) run the toolkit, and a control that calls one by accident does not build.
class ToolkitKey {
  ToolkitKey() = default;

  friend class FocusManager;
  friend class Host;
  friend class HeadlessHost;
  friend class HeadlessPlatform;
  friend class SdlPlatform;
  friend class SdlWindowView;
};

}  // namespace twipkit
