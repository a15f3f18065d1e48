# SPDX-License-Identifier: MIT
# Installs twipkit's programs when twipkit installs and builds them. Beside a shared
# build's libraries, they find those libraries from their own place, wherever the install
# is put or unpacked.
function(twipkit_install_programs)
  if(NOT TWIPKIT_INSTALL OR NOT TWIPKIT_BUILD_PROGRAMS)
    return()
  endif()
  if(BUILD_SHARED_LIBS)
    file(RELATIVE_PATH libdir ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
    set_target_properties(${ARGN} PROPERTIES INSTALL_RPATH "$ORIGIN/${libdir}")
  endif()
  install(TARGETS ${ARGN} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
