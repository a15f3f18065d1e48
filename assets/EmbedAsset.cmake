# SPDX-License-Identifier: MIT
# Writes OUTPUT, a source file that defines twipkit::assets::FUNCTION() returning the
# bytes of INPUT. Run with cmake -P so a changed asset regenerates only its own source.
foreach(required INPUT OUTPUT FUNCTION)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "EmbedAsset.cmake needs -D${required}=...")
  endif()
endforeach()

file(READ "${INPUT}" hex HEX)
if(hex STREQUAL "")
  # A zero-length array is not valid C++, and an empty picture is a broken asset anyway.
  message(FATAL_ERROR "${INPUT} is empty")
endif()
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REPEAT "0x[0-9a-f][0-9a-f]," 16 row)  # CMake regexes have no {n} repeat
string(REGEX REPLACE "(${row})" "\\1\n    " bytes "${bytes}")

get_filename_component(asset_name "${INPUT}" NAME)
file(WRITE "${OUTPUT}" "// Generated from assets/${asset_name}; edit the picture, not this file.
#include \"twipkit/assets/Assets.h\"

namespace twipkit::assets {

static const uint8_t kBytes[] = {
    ${bytes}
};

std::span<const uint8_t> ${FUNCTION}() { return kBytes; }

}  // namespace twipkit::assets
")
