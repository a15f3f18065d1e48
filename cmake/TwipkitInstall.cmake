# SPDX-License-Identifier: MIT
include(CMakePackageConfigHelpers)
get_property(exported GLOBAL PROPERTY TWIPKIT_EXPORTED_TARGETS)
install(TARGETS ${exported} EXPORT twipkitTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(EXPORT twipkitTargets NAMESPACE twipkit:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/twipkit)
configure_package_config_file(cmake/twipkitConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/twipkitConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/twipkit)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/twipkitConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/twipkitConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/twipkitConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/twipkit)
