# SPDX-License-Identifier: MIT
# Building for Windows (cmake/mingw-w64.cmake): what the system has in place of fontconfig
# and Wayland, and what the programs carry beside them.

include(${CMAKE_CURRENT_LIST_DIR}/TwipkitWindowsSdl.cmake)

# Every program in one folder, with the font it falls back on when Windows has none
# installed (DejaVu Sans, from Debian's fonts-dejavu-core, whose licence allows shipping it).
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(TWIPKIT_SHIPPED_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf CACHE FILEPATH
  "DejaVu Sans, shipped beside the programs")
set(TWIPKIT_SHIPPED_FONT_LICENCE /usr/share/doc/fonts-dejavu-core/copyright CACHE FILEPATH
  "The licence of the shipped font")
file(COPY ${TWIPKIT_SHIPPED_FONT} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})

# gcc 12 takes some std::string concatenations at -O3 for overlapping copies (its bug
# 105329): the warning says nothing of the code here.
add_compile_options(-Wno-restrict)
