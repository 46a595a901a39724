# Helpers that give every library, program and test the same shape.

# zn_program(NAME CONSOLE|GUI SOURCES ... LIBS ... [MANIFEST file])
# A Windows program: Unicode entry point (wmain / wWinMain), statically linked.
function(zn_program name kind)
  cmake_parse_arguments(P "" "MANIFEST" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  target_link_libraries(${name} PRIVATE ${P_LIBS})
  target_link_options(${name} PRIVATE -municode)
  if(kind STREQUAL "GUI")
    target_link_options(${name} PRIVATE -mwindows)
  endif()
  if(P_MANIFEST)
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${name}-manifest.rc)
    file(WRITE ${rc} "#include <winuser.h>\nCREATEPROCESS_MANIFEST_RESOURCE_ID RT_MANIFEST \"${P_MANIFEST}\"\n")
    target_sources(${name} PRIVATE ${rc})
  endif()
endfunction()

if(ZN_TESTS AND NOT TARGET gtest)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()

# zn_test(NAME SOURCES ... LIBS ... [LABELS ...])
# One GoogleTest executable, one ctest entry. Windows tests run under Wine through the
# cross-compiling emulator and share one started Wine environment (fixture "wine").
function(zn_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} zn_test_support GTest::gtest_main GTest::gmock)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}" TIMEOUT 600)
  if(WIN32)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine)
  endif()
endfunction()

# zn_fuzzer(NAME SOURCES ... LIBS ...)
# A libFuzzer target with AddressSanitizer and UndefinedBehaviorSanitizer. Its checked-in corpus
# lives in tests/fuzz/corpus/NAME; ctest (label "fuzz") replays it and fuzzes for a short while.
function(zn_fuzzer name)
  cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${F_SOURCES})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  set(corpus ${PROJECT_SOURCE_DIR}/tests/fuzz/corpus/${name})
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${name}-corpus)
  add_test(NAME ${name}
           COMMAND sh -c "mkdir -p '${work}' && ./${name} -max_total_time=20 -timeout=5 -rss_limit_mb=2048 '${work}' '${corpus}'")
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 120)
endfunction()
