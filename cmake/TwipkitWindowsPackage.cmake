# SPDX-License-Identifier: MIT
# What a Windows install and its zip (cpack -G ZIP) carry beyond cmake/TwipkitInstall.cmake:
# the DLLs the programs load, beside them the font they fall back on and its licence, and
# for building against the package, the libraries' headers, import libraries and pkg-config
# files, these naming the folder they are unpacked in.
file(REAL_PATH ${TWIPKIT_WINDOWS_DEPS} twipkit_deps)
file(GLOB twipkit_dlls ${twipkit_deps}/bin/*.dll)
install(FILES ${twipkit_dlls} ${TWIPKIT_SHIPPED_FONT} DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${TWIPKIT_SHIPPED_FONT_LICENCE} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/fonts-dejavu-core)

install(DIRECTORY ${twipkit_deps}/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
  PATTERN gtest EXCLUDE PATTERN gmock EXCLUDE)
file(GLOB twipkit_import_libraries ${twipkit_deps}/lib/*.dll.a ${twipkit_deps}/lib/libz.a)
install(FILES ${twipkit_import_libraries} DESTINATION ${CMAKE_INSTALL_LIBDIR})
file(GLOB twipkit_pc_files ${twipkit_deps}/lib/pkgconfig/*.pc)
foreach(pc ${twipkit_pc_files})
  get_filename_component(name ${pc} NAME)
  if(name MATCHES "^(gtest|gmock)")
    continue()
  endif()
  file(READ ${pc} text)
  string(REPLACE "${twipkit_deps}" "\${pcfiledir}/../.." text "${text}")
  file(WRITE ${PROJECT_BINARY_DIR}/windows-pkgconfig/${name} "${text}")
  install(FILES ${PROJECT_BINARY_DIR}/windows-pkgconfig/${name} DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()
install(FILES cmake/TwipkitWindowsSdl.cmake DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/twipkit)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME twipkit-${PROJECT_VERSION}-windows-x86_64)
include(CPack)
