# The game's master data: the plain sources of data/ are enciphered at build time into
# ${QV_GAMEDATA_DIR}/Data (the built-in copies) and ${QV_GAMEDATA_DIR}/AssetServer (the bundle folder).
# The runtime finds them through QV_GAMEDATA_DIR, or in a "gamedata" folder next to the program.

set(QV_GAMEDATA_DIR ${CMAKE_BINARY_DIR}/gamedata)
target_compile_definitions(qv_platform PUBLIC QV_GAMEDATA_DIR="${QV_GAMEDATA_DIR}")

file(GLOB QV_DATA_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*.json ${CMAKE_SOURCE_DIR}/data/*.txt)
# A folder of data/ is one sheet kept in parts (the word sheets: one file per topic).
file(GLOB QV_DATA_ENTRIES CONFIGURE_DEPENDS LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/data/*)
set(QV_DATA_PARTS)
foreach(entry IN LISTS QV_DATA_ENTRIES)
  if(IS_DIRECTORY ${entry})
    list(APPEND QV_DATA_SOURCES ${entry})
    file(GLOB parts CONFIGURE_DEPENDS ${entry}/*.json)
    list(APPEND QV_DATA_PARTS ${parts})
  endif()
endforeach()
set(QV_DATA_STAMP ${QV_GAMEDATA_DIR}/.stamp)
add_custom_command(
  OUTPUT ${QV_DATA_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${QV_GAMEDATA_DIR}/Data ${QV_GAMEDATA_DIR}/AssetServer
  COMMAND encipher_sheets ${QV_GAMEDATA_DIR} ${QV_DATA_SOURCES}
  COMMAND ${CMAKE_COMMAND} -E touch ${QV_DATA_STAMP}
  DEPENDS encipher_sheets ${QV_DATA_SOURCES} ${QV_DATA_PARTS}
  COMMENT "Enciphering the master-data sheets"
  VERBATIM)
add_custom_target(qv_data ALL DEPENDS ${QV_DATA_STAMP})
add_dependencies(quorvane qv_data)

# Test programs read the shipped sheets, so they build after them (they are defined later, in tests/).
function(qv_data_before_tests)
  foreach(target qv_tests_core qv_tests_rules qv_tests_presentation qv_tests_battle qv_tests_growth qv_tests_goals qv_tests_services qv_tests_app
                 qv_tests_layout)
    if(TARGET ${target})
      add_dependencies(${target} qv_data)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL qv_data_before_tests)
