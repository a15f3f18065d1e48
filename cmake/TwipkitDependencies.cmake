# SPDX-License-Identifier: MIT
# The system libraries twipkit builds on, by their pkg-config names. The build finds them
# all; the installed CMake package finds those a program needs, and twipkit.pc requires the
# same modules. Each becomes PkgConfig::<prefix>, with prefixes of twipkit's own, so that a
# project finding SDL2 its own way keeps its own targets.
set(TWIPKIT_SDL2_MODULES sdl2)
set(TWIPKIT_SDL2_IMAGE_MODULES SDL2_image)
set(TWIPKIT_SDL2_TTF_MODULES SDL2_ttf)
set(TWIPKIT_FONTCONFIG_MODULES fontconfig)
set(TWIPKIT_WAYLAND_MODULES wayland-client)

macro(twipkit_find_dependencies)
  foreach(twipkit_prefix ${ARGN})
    pkg_check_modules(${twipkit_prefix} REQUIRED IMPORTED_TARGET ${${twipkit_prefix}_MODULES})
  endforeach()
endmacro()
