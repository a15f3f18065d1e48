# SPDX-License-Identifier: MIT
# pkg-config files, written from the targets' own links so that they follow every library a
# control family adds.
#
#   twipkit_pkg_config(target name description)
#
# writes <name>.pc for what a program that links target needs. Libs lists twipkit's
# libraries in link order: in a static build every library target reaches, each before
# those it calls; in a shared build only the shared ones whose headers a program sees, as
# the others are loaded with them. Requires names the system modules those headers need
# (SDL's), Requires.private the rest, which only linking a static build calls for; a shared
# build has none. The file finds the install from its own place (${pcfiledir}), so a
# prefix or a package unpacked elsewhere works as is.
function(twipkit_pkg_config target name description)
  set_property(GLOBAL PROPERTY _TWIPKIT_PC_SEEN)
  set_property(GLOBAL PROPERTY _TWIPKIT_PC_ORDER)
  set_property(GLOBAL PROPERTY _TWIPKIT_PC_MODULES)
  _twipkit_pc_walk(${target} ALL)
  get_property(order GLOBAL PROPERTY _TWIPKIT_PC_ORDER)
  get_property(all_modules GLOBAL PROPERTY _TWIPKIT_PC_MODULES)
  list(REVERSE order)

  set_property(GLOBAL PROPERTY _TWIPKIT_PC_SEEN)
  set_property(GLOBAL PROPERTY _TWIPKIT_PC_ORDER)
  set_property(GLOBAL PROPERTY _TWIPKIT_PC_MODULES)
  _twipkit_pc_walk(${target} PUBLIC)
  get_property(public GLOBAL PROPERTY _TWIPKIT_PC_SEEN)
  get_property(modules GLOBAL PROPERTY _TWIPKIT_PC_MODULES)
  list(REMOVE_DUPLICATES all_modules)
  list(REMOVE_DUPLICATES modules)

  set(libs "-L\${libdir}")
  foreach(library IN LISTS order)
    get_target_property(type ${library} TYPE)
    if(NOT BUILD_SHARED_LIBS OR (type STREQUAL SHARED_LIBRARY AND library IN_LIST public))
      get_target_property(output ${library} OUTPUT_NAME)
      if(NOT output)
        set(output ${library})
      endif()
      string(APPEND libs " -l${output}")
    endif()
  endforeach()
  set(private_modules ${all_modules})
  if(BUILD_SHARED_LIBS)
    set(private_modules)
  elseif(modules)
    list(REMOVE_ITEM private_modules ${modules})
  endif()
  list(JOIN modules " " requires)
  list(JOIN private_modules " " requires_private)

  file(RELATIVE_PATH to_prefix ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
  string(REGEX REPLACE "/$" "" to_prefix "${to_prefix}")
  set(lines
    "prefix=\${pcfiledir}/${to_prefix}"
    "libdir=\${prefix}/${CMAKE_INSTALL_LIBDIR}"
    "includedir=\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}"
    ""
    "Name: ${name}"
    "Description: ${description}"
    "Version: ${PROJECT_VERSION}")
  if(requires)
    list(APPEND lines "Requires: ${requires}")
  endif()
  if(requires_private)
    list(APPEND lines "Requires.private: ${requires_private}")
  endif()
  list(APPEND lines "Libs: ${libs}" "Cflags: -I\${includedir}" "")
  list(JOIN lines "\n" content)
  set(file ${PROJECT_BINARY_DIR}/pkgconfig/${name}.pc)
  file(CONFIGURE OUTPUT ${file} CONTENT "${content}" @ONLY)
  install(FILES ${file} DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endfunction()

# Walks what target links, depth first, along every link (ALL) or only those a program
# that links it sees (PUBLIC): records the twipkit targets met (_TWIPKIT_PC_SEEN), the
# libraries after all they link (_TWIPKIT_PC_ORDER) and the system modules met.
function(_twipkit_pc_walk target mode)
  get_target_property(aliased ${target} ALIASED_TARGET)
  if(aliased)
    set(target ${aliased})
  endif()
  get_property(seen GLOBAL PROPERTY _TWIPKIT_PC_SEEN)
  if(target IN_LIST seen)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY _TWIPKIT_PC_SEEN ${target})
  get_target_property(type ${target} TYPE)
  set(links)
  if(mode STREQUAL ALL AND NOT type STREQUAL INTERFACE_LIBRARY)
    get_target_property(links ${target} LINK_LIBRARIES)
  else()
    get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
  endif()
  foreach(link IN LISTS links)
    # A static library's private links come wrapped; a program sees none of them.
    if(link MATCHES "^\\$<LINK_ONLY:(.+)>$")
      if(mode STREQUAL PUBLIC)
        continue()
      endif()
      set(link ${CMAKE_MATCH_1})
    endif()
    if(link MATCHES "^PkgConfig::(.+)$")
      set_property(GLOBAL APPEND PROPERTY _TWIPKIT_PC_MODULES ${${CMAKE_MATCH_1}_MODULES})
    elseif(TARGET ${link})
      _twipkit_pc_walk(${link} ${mode})
    elseif(link)
      message(FATAL_ERROR "${target} links ${link}, which no pkg-config file can name")
    endif()
  endforeach()
  if(NOT type STREQUAL INTERFACE_LIBRARY)
    set_property(GLOBAL APPEND PROPERTY _TWIPKIT_PC_ORDER ${target})
  endif()
endfunction()
