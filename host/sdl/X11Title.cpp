// SPDX-License-Identifier: MIT
#include "twipkit/host/sdl/X11Title.h"

#include <algorithm>

#include "twipkit/host/sdl/Xlib.h"
#include "twipkit/host/values/Utf8.h"

namespace twipkit::x11_title {
namespace {

using InternAtom = Atom (*)(Display*, const char*, Bool);
using ChangeProperty = int (*)(Display*, ::Window, Atom, Atom, int, int, const unsigned char*, int);

// Compound text switches to UTF-8 and back with these escape sequences.
constexpr std::string_view kBeginUtf8 = "\x1b%G";
constexpr std::string_view kEndUtf8 = "\x1b%@";

// Both titles start from these codes, so they agree on where the caption ends and on which bytes
// are bad. Without a NUL, find gives npos and substr keeps the whole caption.
std::u32string Codes(std::string_view caption) {
  caption = caption.substr(0, caption.find('\0'));
  std::u32string codes;
  for (size_t pos = 0; pos < caption.size();) {
    char32_t code = utf8::kReplacement;
    const size_t length = utf8::ValidSequence(caption, pos, code);
    codes.push_back(length == 0 ? utf8::kReplacement : code);
    // A bad byte has length 0 but must still be stepped over, or the loop would never end.
    // "A\xFFB" gives A, U+FFFD, B.
    pos += std::max<size_t>(length, 1);
  }
  return codes;
}

bool IsControl(char32_t code) {
  // The second range is DEL and the C1 controls, 0x7F to 0x9F; 0xA0, the no-break space, is text.
  return (code < 0x20 && code != '\t' && code != '\n') || (code >= 0x7F && code < 0xA0);
}

bool IsLatin1(char32_t code) { return code <= 0xFF; }

// Text of Latin-1 characters alone is the same in both types: one byte a character.
std::string CompoundText(const std::u32string& codes) {
  std::string text;
  bool inUtf8 = false;
  for (const char32_t code : codes) {
    // inUtf8 still tells of the character before, so equality here means that the open segment
    // does not suit this one. For "aŁb" the bytes are a, ESC % G, C5 81, ESC % @, b: one switch
    // each way, and none between neighbours of the same kind.
    if (IsLatin1(code) == inUtf8) text += inUtf8 ? kEndUtf8 : kBeginUtf8;
    inUtf8 = !IsLatin1(code);
    text += inUtf8 ? utf8::Encode(code) : std::string(1, static_cast<char>(code));
  }
  // A title ending beyond Latin-1 still has its segment open.
  if (inUtf8) text += kEndUtf8;
  return text;
}

void Replace(Display* display, ::Window window, const char* property, const TextProperty& text) {
  static const auto internAtom = xlib::Load<InternAtom>("XInternAtom");
  static const auto changeProperty = xlib::Load<ChangeProperty>("XChangeProperty");
  if (internAtom == nullptr || changeProperty == nullptr) return;
  // False has the server create an atom it does not know yet. With format 8 the length counts
  // bytes, not characters.
  changeProperty(display, window, internAtom(display, property, False),
                 internAtom(display, text.type.c_str(), False), 8, PropModeReplace,
                 reinterpret_cast<const unsigned char*>(text.value.data()),
                 static_cast<int>(text.value.size()));
}

}  // namespace

std::string NetWmName(std::string_view caption) {
  std::string title;
  for (const char32_t code : Codes(caption)) title += utf8::Encode(code);
  return title;
}

TextProperty WmName(std::string_view caption) {
  std::u32string codes = Codes(caption);
  // This must come before the Latin-1 test: U+FFFD lies outside Latin-1, so a single control
  // character turns the whole title into COMPOUND_TEXT.
  std::replace_if(codes.begin(), codes.end(), IsControl, utf8::kReplacement);
  const bool latin1 = std::all_of(codes.begin(), codes.end(), IsLatin1);
  return {latin1 ? "STRING" : "COMPOUND_TEXT", CompoundText(codes)};
}

void Set(SDL_Window* window, std::string_view caption) {
  Display* display = xlib::DisplayOf(window);
  if (display == nullptr) return;
  const ::Window id = xlib::WindowOf(window);
  Replace(display, id, "_NET_WM_NAME", {"UTF8_STRING", NetWmName(caption)});
  Replace(display, id, "WM_NAME", WmName(caption));
}

}  // namespace twipkit::x11_title
