# Every library layer is the set of sources in its folder; adding a file needs no list edit.
function(twipkit_library target dir)
  cmake_parse_arguments(arg "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  file(GLOB headers CONFIGURE_DEPENDS "${dir}/*.h")
  if(sources)
    add_library(${target} STATIC ${sources} ${headers})
    target_include_directories(${target} PUBLIC
      $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
      $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/twipkit>)
    target_link_libraries(${target} PUBLIC ${arg_DEPENDS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE
      $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
      $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/twipkit>)
    target_link_libraries(${target} INTERFACE ${arg_DEPENDS})
  endif()
  add_library(twipkit::${target} ALIAS ${target})
  file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${dir}")
  install(FILES ${headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/twipkit/${rel})
  set_property(GLOBAL APPEND PROPERTY TWIPKIT_EXPORTED_TARGETS ${target})
endfunction()
