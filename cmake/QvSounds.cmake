# The game's sounds: tools/synth_sounds makes every clip of tools/synth_sounds.list into the build's asset folder
# (${QV_BUILT_ASSETS_DIR}/Sounds/...). Resources look there after the assets/ folder of the source tree. The clips
# are made again only when the generator or its list changes.

if(NOT DEFINED QV_BUILT_ASSETS_DIR)
  set(QV_BUILT_ASSETS_DIR ${CMAKE_BINARY_DIR}/assets)
endif()
target_compile_definitions(qv_platform PUBLIC QV_BUILT_ASSETS_DIR="${QV_BUILT_ASSETS_DIR}")

set(QV_SOUND_LIST ${CMAKE_SOURCE_DIR}/tools/synth_sounds.list)
set(QV_SOUND_STAMP ${QV_BUILT_ASSETS_DIR}/Sounds/.stamp)
add_custom_command(
  OUTPUT ${QV_SOUND_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${QV_BUILT_ASSETS_DIR}/Sounds
  COMMAND synth_sounds ${QV_SOUND_LIST} ${QV_BUILT_ASSETS_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${QV_SOUND_STAMP}
  DEPENDS synth_sounds ${QV_SOUND_LIST}
  COMMENT "Making the game's sounds"
  VERBATIM)
add_custom_target(qv_sounds ALL DEPENDS ${QV_SOUND_STAMP})
add_dependencies(quorvane qv_sounds)

# Test programs check that every sound the game names was made, so they build after the sounds.
function(qv_sounds_before_tests)
  foreach(target qv_tests_platform qv_tests_presentation qv_tests_battle qv_tests_growth qv_tests_goals qv_tests_services qv_tests_app)
    if(TARGET ${target})
      add_dependencies(${target} qv_sounds)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL qv_sounds_before_tests)

# The generator does a lot of arithmetic; optimise it even in debug builds so the sounds are made quickly.
target_compile_options(synth_sounds PRIVATE -O2)
