# SPDX-License-Identifier: MIT
# What `cmake --install` puts in place beside the libraries and headers: the CMake package
# (the targets as twipkit::<name>).
if(NOT TWIPKIT_INSTALL)
  return()
endif()
include(CMakePackageConfigHelpers)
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
