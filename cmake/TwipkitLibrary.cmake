# SPDX-License-Identifier: MIT
# Every library layer is the set of sources in its folder; adding a file needs no list edit.
#
# A target's headers are reached only through the targets that link it: each target's
# public headers are linked into an include folder of its own in the build tree, under
# twipkit/ and their path in the source tree, and nothing else is on its include path. So
# "twipkit/host/runtime/Host.h" is found only by code whose target links the runtime, and a
# wrong include fails to build instead of passing review. Installed, the headers keep those
# names, under the project's own folder, where they cannot meet a consumer's own host/.
#
#   twipkit_library(target DIR dir [PUBLIC deps...] [PRIVATE deps...]
#                   [PRIVATE_HEADERS names...] [SOURCES extra...] [EXCLUDE names...]
#                   [NO_INSTALL] [STATIC])
#
# PRIVATE_HEADERS are headers of the folder that only the target's own sources see; they
# are not installed. Tests reach them by linking <target>_internals, which is never
# installed either, and which needs static libraries: a shared one hides what they declare.
# SOURCES adds generated sources; EXCLUDE leaves out sources of the folder that belong to
# programs.
#
# An installed library is shared when BUILD_SHARED_LIBS is on, and exports only what its
# headers mark TWIPKIT_API. NO_INSTALL libraries belong to the programs and tests and are
# always static; so is a STATIC one, whose code other libraries of twipkit share privately:
# in a shared build each of them holds its own hidden copy.
function(twipkit_library target)
  cmake_parse_arguments(arg "NO_INSTALL;STATIC" "DIR" "PUBLIC;PRIVATE;PRIVATE_HEADERS;SOURCES;EXCLUDE" ${ARGN})
  set(dir ${arg_DIR})
  file(GLOB sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  file(GLOB headers CONFIGURE_DEPENDS "${dir}/*.h")
  foreach(name ${arg_EXCLUDE})
    list(REMOVE_ITEM sources "${dir}/${name}")
  endforeach()
  list(APPEND sources ${arg_SOURCES})
  file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${dir}")

  set(public_stage ${PROJECT_BINARY_DIR}/include/${target})
  set(private_stage ${PROJECT_BINARY_DIR}/include-private/${target})
  file(REMOVE_RECURSE ${public_stage} ${private_stage})
  set(public_headers)
  foreach(name ${arg_PRIVATE_HEADERS})
    if(NOT EXISTS ${dir}/${name})
      message(FATAL_ERROR "${target}: no private header ${name} in ${dir}")
    endif()
  endforeach()
  foreach(header ${headers})
    get_filename_component(name ${header} NAME)
    if(name IN_LIST arg_PRIVATE_HEADERS)
      set(stage ${private_stage})
    else()
      set(stage ${public_stage})
      list(APPEND public_headers ${header})
    endif()
    file(MAKE_DIRECTORY ${stage}/twipkit/${rel})
    file(CREATE_LINK ${header} ${stage}/twipkit/${rel}/${name} SYMBOLIC)
  endforeach()
  file(MAKE_DIRECTORY ${public_stage} ${private_stage})

  if(sources)
    set(type)
    if(arg_NO_INSTALL OR arg_STATIC)
      set(type STATIC)
    endif()
    add_library(${target} ${type} ${sources} ${headers})
    set_target_properties(${target} PROPERTIES
      CXX_VISIBILITY_PRESET hidden
      VISIBILITY_INLINES_HIDDEN ON)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL SHARED_LIBRARY)
      # Installed, each finds the others beside it, wherever the install is put.
      set_target_properties(${target} PROPERTIES
        VERSION ${PROJECT_VERSION}
        SOVERSION ${TWIPKIT_SOVERSION}
        INSTALL_RPATH "$ORIGIN")
    elseif(arg_STATIC AND BUILD_SHARED_LIBS)
      set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    endif()
    set(scope PUBLIC)
    target_include_directories(${target} PRIVATE ${private_stage})
    target_link_libraries(${target} PRIVATE ${arg_PRIVATE})
  else()
    add_library(${target} INTERFACE ${headers})
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope}
    $<BUILD_INTERFACE:${public_stage}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  # The headers use C++20 (std::span, defaulted comparisons): consumers get it with them.
  target_compile_features(${target} ${scope} cxx_std_20)
  target_link_libraries(${target} ${scope} ${arg_PUBLIC})
  if(arg_PRIVATE_HEADERS)
    add_library(${target}_internals INTERFACE)
    target_include_directories(${target}_internals INTERFACE ${private_stage})
    target_link_libraries(${target}_internals INTERFACE ${target})
  endif()

  if(NOT arg_NO_INSTALL)
    if(TWIPKIT_INSTALL)
      install(FILES ${public_headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/twipkit/${rel})
    endif()
    twipkit_export(${target})
  endif()
endfunction()

# Installs and exports a target as twipkit::<name>, its name without the twipkit_ prefix,
# and gives it that name in the tree too, so a project that adds twipkit's sources links
# the same names as one that finds an install.
function(twipkit_export target)
  string(REGEX REPLACE "^twipkit_" "" name ${target})
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${name})
  add_library(twipkit::${name} ALIAS ${target})
  set_property(GLOBAL APPEND PROPERTY TWIPKIT_EXPORTED_TARGETS ${target})
endfunction()

# A header at the top of twipkit/ ("twipkit/Export.h"), given to target's interface with its
# own headers and installed beside them. A header.in is configured first.
function(twipkit_top_header target header)
  get_filename_component(name ${header} NAME)
  set(stage ${PROJECT_BINARY_DIR}/include/${target}/twipkit)
  file(MAKE_DIRECTORY ${stage})
  if(name MATCHES "\\.in$")
    string(REGEX REPLACE "\\.in$" "" name ${name})
    configure_file(${header} ${stage}/${name} @ONLY)
    set(header ${stage}/${name})
  else()
    file(CREATE_LINK ${header} ${stage}/${name} SYMBOLIC)
  endif()
  if(TWIPKIT_INSTALL)
    install(FILES ${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/twipkit)
  endif()
endfunction()

# A control's library: twipkit_library's arguments, and the target joins twipkit_controls.
function(twipkit_control target)
  twipkit_library(${target} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY TWIPKIT_CONTROL_TARGETS ${target})
endfunction()
