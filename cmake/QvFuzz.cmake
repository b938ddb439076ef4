# Fuzz harnesses under tests/fuzz/<name>/<name>.cpp, each a libFuzzer entry point over one reader of outside text.
#
# With clang and QV_FUZZ (the "fuzz" preset) each harness links libFuzzer and scripts/fuzz runs it for a while.
# In every other build with tests (g++, the dev preset) each harness links a small replay main instead, and
# ctest runs it once over its corpus: the seeds written by the game's own writers and every reproducer kept.

option(QV_FUZZ "Build the fuzz harnesses with libFuzzer (clang only)" OFF)

if(NOT QV_BUILD_TESTS AND NOT QV_FUZZ)
  return()
endif()

set(QV_FUZZ_DIR ${CMAKE_SOURCE_DIR}/tests/fuzz)
set(QV_FUZZ_LIBFUZZER OFF)
if(QV_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(QV_FUZZ_LIBFUZZER ON)
elseif(QV_FUZZ)
  message(WARNING "QV_FUZZ needs clang; building the replay harnesses instead")
endif()

file(GLOB QV_FUZZ_HARNESSES LIST_DIRECTORIES true RELATIVE ${QV_FUZZ_DIR} CONFIGURE_DEPENDS ${QV_FUZZ_DIR}/*)
add_custom_target(qv_fuzz)
foreach(name IN LISTS QV_FUZZ_HARNESSES)
  if(NOT EXISTS ${QV_FUZZ_DIR}/${name}/${name}.cpp)
    continue()
  endif()
  set(target qv_fuzz_${name})
  if(QV_FUZZ_LIBFUZZER)
    add_executable(${target} ${QV_FUZZ_DIR}/${name}/${name}.cpp)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(${target} ${QV_FUZZ_DIR}/${name}/${name}.cpp ${QV_FUZZ_DIR}/ReplayMain.cpp)
  endif()
  qv_target_defaults(${target})
  target_include_directories(${target} PRIVATE ${QV_FUZZ_DIR})
  target_link_libraries(${target} PRIVATE qv_rules)
  add_dependencies(qv_fuzz ${target})
  if(QV_BUILD_TESTS OR QV_FUZZ_LIBFUZZER)
    if(QV_FUZZ_LIBFUZZER)
      add_test(NAME fuzz.${name} COMMAND ${target} -runs=0 ${QV_FUZZ_DIR}/${name}/corpus)
    else()
      add_test(NAME fuzz.${name} COMMAND ${target} ${QV_FUZZ_DIR}/${name}/corpus)
    endif()
    set_tests_properties(fuzz.${name} PROPERTIES LABELS fuzz TIMEOUT 120 ENVIRONMENT "${QV_TEST_ENVIRONMENT}")
  endif()
endforeach()

# Writes the seed corpora from the game's own writers: qv_fuzz_seeds <tests/fuzz folder>.
add_executable(qv_fuzz_seeds ${QV_FUZZ_DIR}/SeedWriter.cpp)
qv_target_defaults(qv_fuzz_seeds)
target_include_directories(qv_fuzz_seeds PRIVATE ${QV_FUZZ_DIR})
target_link_libraries(qv_fuzz_seeds PRIVATE qv_rules)
if(QV_FUZZ_LIBFUZZER)
  target_compile_options(qv_fuzz_seeds PRIVATE -fno-sanitize=fuzzer-no-link)
endif()
