# SPDX-License-Identifier: MIT
# Installs twipkit's programs when twipkit installs and builds them.
function(twipkit_install_programs)
  if(NOT TWIPKIT_INSTALL OR NOT TWIPKIT_BUILD_PROGRAMS)
    return()
  endif()
  install(TARGETS ${ARGN} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
