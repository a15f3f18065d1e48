// SPDX-License-Identifier: MIT
#include "twipkit/host/sdl/DesktopScale.h"

#include <charconv>
#include <cmath>

#include "twipkit/host/sdl/X11Resources.h"

namespace twipkit {
namespace {

// Finds the scale to draw at: a scale already asked for wins, then a usable Xft.dpi in the X
// server's resource string, then the default scale. The string is cut into lines, each line into a
// trimmed name and value, and the value must be a whole positive number. Nothing is kept between
// calls, so each one reads the resources afresh.
constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  // A text of blanks alone must end here, as substr throws when its start lies past the end.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The value of resource name on one "name: value" line, if the line is about it.
std::optional<std::string_view> ValueOf(std::string_view line, std::string_view name) {
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos || Trimmed(line.substr(0, colon)) != name) {
    return std::nullopt;
  }
  return Trimmed(line.substr(colon + 1));
}

}  // namespace

DeviceScale DesktopScale::Now(std::optional<DeviceScale> asked) {
  if (asked) return *asked;
  if (const std::optional<std::string> resources = x11_resources::ManagerString()) {
    if (const std::optional<DeviceScale> scale = FromResources(*resources)) return *scale;
  }
  return {};
}

std::optional<DeviceScale> DesktopScale::FromResources(std::string_view resources) {
  std::optional<DeviceScale> scale;
  while (!resources.empty()) {
    const size_t end = resources.find('\n');
    const std::string_view line = resources.substr(0, end);
    // Without a last newline, end is npos and end + 1 would wrap to 0, leaving the same text to be
    // read forever.
    resources = end == std::string_view::npos ? std::string_view{} : resources.substr(end + 1);
    const std::optional<std::string_view> value = ValueOf(line, "Xft.dpi");
    if (!value) continue;
    double dpi = 0.0;
    const char* last = value->data() + value->size();
    // from_chars takes no leading blanks and ignores the locale. A value such as "96dpi" stops
    // short of last and is passed over, keeping any earlier scale.
    const auto read = std::from_chars(value->data(), last, dpi);
    // As the server merges them, a later line stands over an earlier one.
    if (read.ec == std::errc() && read.ptr == last && std::isfinite(dpi) && dpi > 0.0) {
      // With 144 dpi the ratio is 144 / 96 = 1.5, which is then snapped to a scale there is.
      scale = DeviceScale::Nearest(dpi / kBaseDpi);
    }
  }
  return scale;
}

}  // namespace twipkit
