# SPDX-License-Identifier: MIT
# Cross-builds for 64-bit Windows with mingw-w64 (its posix thread model: std::thread and
# std::mutex need it) against the libraries scripts/windows-deps.sh builds, and runs what
# it builds under Wine. The libraries' folder is TWIPKIT_WINDOWS_DEPS (a cache variable or
# the environment's), by default the one the script built last.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(twipkit_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${twipkit_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${twipkit_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${twipkit_triple}-windres)

if(NOT TWIPKIT_WINDOWS_DEPS)
  if(DEFINED ENV{TWIPKIT_WINDOWS_DEPS})
    set(TWIPKIT_WINDOWS_DEPS $ENV{TWIPKIT_WINDOWS_DEPS})
  elseif(NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(TWIPKIT_WINDOWS_DEPS $ENV{XDG_CACHE_HOME}/twipkit/windows-deps/current)
  else()
    set(TWIPKIT_WINDOWS_DEPS $ENV{HOME}/.cache/twipkit/windows-deps/current)
  endif()
endif()
# try_compile's projects read this file again: they see the same folder.
set(ENV{TWIPKIT_WINDOWS_DEPS} ${TWIPKIT_WINDOWS_DEPS})

# What the build is given to build against (an unpacked twipkit package, say) is searched
# as it is, beside the compiler's own Windows folder and the libraries.
set(CMAKE_FIND_ROOT_PATH /usr/${twipkit_triple} ${TWIPKIT_WINDOWS_DEPS} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config sees the Windows libraries alone, never the machine's own.
set(ENV{PKG_CONFIG_LIBDIR} ${TWIPKIT_WINDOWS_DEPS}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# Every DLL a program needs is in the libraries' bin folder (the script copies the compiler's
# runtime there too): Wine finds them through the runner's path.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh
  ${TWIPKIT_WINDOWS_DEPS}/bin)
