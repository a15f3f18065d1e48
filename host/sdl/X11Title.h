// SPDX-License-Identifier: MIT
#pragma once

#include <SDL2/SDL.h>

#include <string>
#include <string_view>

// A window's title as X window managers read it. SDL converts the title through the
// process's locale, which is C unless the program set another: WM_NAME then carries the
// UTF-8 bytes marked as Latin-1, and the conversion to _NET_WM_NAME fails on any character
// outside Latin-1, so no _NET_WM_NAME is written at all. The properties are written here
// from the UTF-8 text itself, whatever the locale.
namespace twipkit::x11_title {

struct TextProperty {
  std::string type;  // the name of the property's type atom
  std::string value;
  bool operator==(const TextProperty&) const = default;
};

// The title for _NET_WM_NAME: the caption up to its first NUL (where SDL ends it too), each
// byte that starts no valid UTF-8 sequence replaced by U+FFFD.
std::string NetWmName(std::string_view caption);

// The same title for WM_NAME, as the ICCCM's text: STRING (Latin-1) when every character
// has a form there, else COMPOUND_TEXT, whose characters beyond Latin-1 go in UTF-8
// segments as Xlib writes them in a UTF-8 locale. Control characters other than tab and
// newline, which neither may hold, become U+FFFD.
TextProperty WmName(std::string_view caption);

// Writes both properties on window; nothing when it is not on X.
void Set(SDL_Window* window, std::string_view caption);

}  // namespace twipkit::x11_title
