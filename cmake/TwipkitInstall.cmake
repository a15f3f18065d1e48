# SPDX-License-Identifier: MIT
# What `cmake --install` puts in place beside the libraries and headers: the CMake package
# (the targets as twipkit::<name>), the pkg-config files, and the licence.
if(NOT TWIPKIT_INSTALL)
  return()
endif()
include(CMakePackageConfigHelpers)
include(cmake/TwipkitPkgConfig.cmake)
get_property(exported GLOBAL PROPERTY TWIPKIT_EXPORTED_TARGETS)
install(TARGETS ${exported} EXPORT twipkitTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/twipkit)
install(EXPORT twipkitTargets NAMESPACE twipkit:: DESTINATION ${package_dir})
configure_package_config_file(cmake/twipkitConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/twipkitConfig.cmake
  INSTALL_DESTINATION ${package_dir})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/twipkitConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/twipkitConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/twipkitConfigVersion.cmake
  cmake/TwipkitDependencies.cmake
  DESTINATION ${package_dir})

twipkit_pkg_config(twipkit twipkit
  "Custom-drawn desktop controls and the real window they show in")
twipkit_pkg_config(twipkit_headless twipkit-headless
  "twipkit's toolkit on a platform without a display, for tests and snapshots")

install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
