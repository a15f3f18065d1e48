// SPDX-License-Identifier: MIT
// Decodes one stored picture at build time, as Picture::FromFile decodes it, and writes a
// source file defining twipkit::assets::FUNCTION(), the decoded picture. Programs showing
// the stored pictures then link no image decoder at all.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "twipkit/host/pixels/Picture.h"

namespace {

// Turns the picture named on the command line into C++ text: main decodes it and WriteSource
// prints its size, its pixels as an array and a function that builds a Picture from them once, on
// first use. Any standard exception on the way ends in one handler, which reports it, removes the
// output and returns 1.
constexpr int kPixelsPerLine = 6;

// Twelve characters and the terminator fit the buffer: 255 becomes 0x000000FFu, with its comma.
std::string Hex(uint32_t pixel) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08Xu,", pixel);
  return text;
}

void WriteSource(const twipkit::Picture& picture, const std::string& input,
                 const std::string& function, std::ostream& out) {
  out << "// Generated from " << input << " by twipkit-embed-picture; edit the picture, not\n"
      << "// this file.\n"
      << "#include <algorithm>\n#include <iterator>\n#include <utility>\n\n"
      << "#include \"twipkit/assets/Assets.h\"\n\n"
      << "namespace twipkit::assets {\nnamespace {\n\n"
      << "constexpr int32_t kWidth = " << picture.Width() << ";\n"
      << "constexpr int32_t kHeight = " << picture.Height() << ";\n"
      << "constexpr uint32_t kPixels[] = {";
  const auto& pixels = picture.Pixels().Pixels();
  // A new line starts at pixels 0, 6, 12 and so on.
  for (size_t i = 0; i < pixels.size(); ++i) {
    out << (i % kPixelsPerLine == 0 ? "\n    " : " ") << Hex(pixels[i]);
  }
  out << "\n};\n\n}  // namespace\n\n"
      << "const Picture& " << function << "() {\n"
      << "  static const Picture picture = [] {\n"
      << "    PixelBuffer pixels(kWidth, kHeight);\n"
      << "    std::copy(std::begin(kPixels), std::end(kPixels), pixels.Pixels().begin());\n"
      << "    return Picture(std::move(pixels));\n"
      << "  }();\n"
      << "  return picture;\n"
      << "}\n\n}  // namespace twipkit::assets\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: twipkit-embed-picture INPUT OUTPUT.cpp FUNCTION\n";
    return 2;
  }
  const std::string input = argv[1];
  const std::string output = argv[2];
  try {
    const twipkit::Picture picture = twipkit::Picture::FromFile(input);
    std::ofstream out(output);
    // Keeps only the file name; without a slash, npos + 1 wraps to 0 and the whole input is kept.
    WriteSource(picture, "assets/" + input.substr(input.find_last_of('/') + 1), argv[3], out);
    // A failed open or write also shows up here, because the stream stays failed.
    if (!out.flush()) throw std::runtime_error("cannot write " + output);
  } catch (const std::exception& error) {
    std::cerr << "twipkit-embed-picture: " << error.what() << "\n";
    // The stream is already closed by unwinding. Output from an earlier run goes too.
    std::remove(output.c_str());
    return 1;
  }
  return 0;
}
