# SPDX-License-Identifier: MIT
# The system libraries twipkit builds on, in one table: each as PkgConfig::<prefix>, with
# prefixes of twipkit's own so that a project finding SDL2 its own way keeps its own
# targets, its pkg-config modules, and the Debian package that brings them. The build finds
# them all; the installed CMake package and the Debian package ask for those twipkit's
# headers need (TWIPKIT_PUBLIC_DEPENDENCIES), and for the rest only when the libraries are
# static. The pkg-config files name the modules of what each library links.
set(twipkit_dependency_table
  TWIPKIT_SDL2 sdl2 libsdl2-dev
  TWIPKIT_SDL2_IMAGE SDL2_image libsdl2-image-dev
  TWIPKIT_FREETYPE freetype2 libfreetype-dev
  TWIPKIT_FONTCONFIG fontconfig libfontconfig-dev
  TWIPKIT_WAYLAND wayland-client libwayland-dev)
set(TWIPKIT_PUBLIC_DEPENDENCIES TWIPKIT_SDL2)
# Windows has neither fontconfig nor Wayland: fonts are looked for in its font folders.
if(WIN32)
  list(REMOVE_ITEM twipkit_dependency_table
    TWIPKIT_FONTCONFIG fontconfig libfontconfig-dev TWIPKIT_WAYLAND wayland-client libwayland-dev)
endif()

set(TWIPKIT_DEPENDENCIES)
while(twipkit_dependency_table)
  list(POP_FRONT twipkit_dependency_table twipkit_prefix twipkit_module twipkit_deb)
  list(APPEND TWIPKIT_DEPENDENCIES ${twipkit_prefix})
  set(${twipkit_prefix}_MODULES ${twipkit_module})
  set(${twipkit_prefix}_DEB ${twipkit_deb})
endwhile()

# Finds the dependencies of the given prefixes (PkgConfig::<prefix>).
macro(twipkit_find_dependencies)
  foreach(twipkit_prefix ${ARGN})
    pkg_check_modules(${twipkit_prefix} REQUIRED IMPORTED_TARGET ${${twipkit_prefix}_MODULES})
  endforeach()
endmacro()
