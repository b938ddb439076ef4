# The game's art: the SVG sources under assets/art/ (folders as the resource paths the code loads, e.g.
# assets/art/Enemies/Puffball.svg for "Enemies/Puffball") are rasterised by rsvg-convert into ${QV_BUILT_ASSETS_DIR}
# as PNGs of the SVG's own pixel size (100 px per world unit). One command per file, so only the changed
# ones are redrawn. The runtime finds them through QV_BUILT_ASSETS_DIR, or in an "assets" folder next to the
# program (Resources::BuiltRoot).

find_program(QV_RSVG_CONVERT rsvg-convert)
if(NOT QV_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert is missing (Debian package librsvg2-bin): run scripts/bootstrap")
endif()

# The build's asset folder, shared with the other made assets (cmake/QvSounds.cmake).
if(NOT DEFINED QV_BUILT_ASSETS_DIR)
  set(QV_BUILT_ASSETS_DIR ${CMAKE_BINARY_DIR}/assets)
endif()
get_target_property(qv_platform_definitions qv_platform INTERFACE_COMPILE_DEFINITIONS)
if(NOT "${qv_platform_definitions}" MATCHES "QV_BUILT_ASSETS_DIR=")
  target_compile_definitions(qv_platform PUBLIC QV_BUILT_ASSETS_DIR="${QV_BUILT_ASSETS_DIR}")
endif()
set(QV_ART_DIR ${CMAKE_SOURCE_DIR}/assets/art)

file(GLOB_RECURSE QV_ART_SOURCES CONFIGURE_DEPENDS ${QV_ART_DIR}/*.svg)
set(QV_ART_IMAGES)
foreach(svg IN LISTS QV_ART_SOURCES)
  file(RELATIVE_PATH relative ${QV_ART_DIR} ${svg})
  string(REGEX REPLACE "\\.svg$" ".png" relative ${relative})
  set(png ${QV_BUILT_ASSETS_DIR}/${relative})
  get_filename_component(folder ${png} DIRECTORY)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${QV_RSVG_CONVERT} --format=png --output=${png} ${svg}
    DEPENDS ${svg}
    COMMENT "Drawing ${relative}"
    VERBATIM)
  list(APPEND QV_ART_IMAGES ${png})
endforeach()
add_custom_target(qv_art ALL DEPENDS ${QV_ART_IMAGES})

# A drawing removed from assets/art/ takes its image with it (the glob above reconfigures when files come or go).
file(GLOB_RECURSE QV_ART_BUILT ${QV_BUILT_ASSETS_DIR}/*.png)
foreach(png IN LISTS QV_ART_BUILT)
  if(NOT png IN_LIST QV_ART_IMAGES)
    file(REMOVE ${png})
  endif()
endforeach()
add_dependencies(quorvane qv_art)

# Test programs look at the built art, so they build after it (they are defined later, in tests/).
function(qv_art_before_tests)
  foreach(target qv_tests_platform qv_tests_core qv_tests_rules qv_tests_presentation qv_tests_battle qv_tests_growth qv_tests_goals qv_tests_services qv_tests_app)
    if(TARGET ${target})
      add_dependencies(${target} qv_art)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL qv_art_before_tests)
