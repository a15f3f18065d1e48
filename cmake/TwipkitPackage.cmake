# SPDX-License-Identifier: MIT
# `cpack -G DEB` in a build folder makes one Debian package of what the install holds: the
# libraries, their headers, the CMake package, the pkg-config files and the programs. Build
# it from a shared build configured for /usr (the package preset).
set(TWIPKIT_PACKAGE_CONTACT "the twipkit authors <twipkit@example.org>" CACHE STRING
  "Who maintains the Debian package, as Name <address>")

set(CPACK_PACKAGE_NAME twipkit)
set(CPACK_PACKAGE_VENDOR "the twipkit authors")
set(CPACK_PACKAGE_CONTACT ${TWIPKIT_PACKAGE_CONTACT})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "custom-drawn desktop controls over SDL2
Scroll bars with gradient faces and auto-repeating arrow boxes, a drop-down
combo whose list slides open, a text box whose caret follows a scroll bar and a
scrolling container, drawn by twipkit's own small toolkit and shown in a real
window through SDL2, or run without a display for tests.
.
This package holds the libraries, their headers, the CMake package and the
pkg-config files, and the demonstration, gallery and snapshot programs.")
# The libraries' own needs come from their links; a program built against the headers
# needs SDL's, and the programs and the controls draw text in DejaVu Sans.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(needed ${TWIPKIT_PUBLIC_DEPENDENCIES})
if(NOT BUILD_SHARED_LIBS)
  set(needed ${TWIPKIT_DEPENDENCIES})
endif()
set(depends fonts-dejavu-core)
foreach(prefix IN LISTS needed)
  list(APPEND depends ${${prefix}_DEB})
endforeach()
list(JOIN depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# The libraries are in a folder the dynamic loader caches: dpkg reruns ldconfig once for
# every package that asks so.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_LIST_DIR}/debian/triggers)
# Debian's copyright file, changelog and lintian's overrides, written into the package's
# tree only.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/TwipkitDebianFiles.cmake)
set(CPACK_TWIPKIT_LICENSE_FILE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_TWIPKIT_DEBIAN_DIR ${CMAKE_CURRENT_LIST_DIR}/debian)
include(CPack)
