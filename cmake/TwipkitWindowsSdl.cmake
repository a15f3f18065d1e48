# SPDX-License-Identifier: MIT
# SDL on Windows, for twipkit's build and for programs built against its package: programs
# keep their own main (SDL's would rename it to SDL_main) and stay console programs, whose
# one-line failures reach the console they were started from (SDL's -mwindows would make
# every program a windowed one). Expects PkgConfig::TWIPKIT_SDL2.
set_property(TARGET PkgConfig::TWIPKIT_SDL2 APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS SDL_MAIN_HANDLED)
get_target_property(twipkit_sdl_options PkgConfig::TWIPKIT_SDL2 INTERFACE_LINK_OPTIONS)
if(twipkit_sdl_options)
  list(REMOVE_ITEM twipkit_sdl_options -mwindows)
  set_property(TARGET PkgConfig::TWIPKIT_SDL2 PROPERTY INTERFACE_LINK_OPTIONS ${twipkit_sdl_options})
endif()
