# tockward_add_fuzzer(<name> SOURCES <files...> LIBS <targets...>)
# A libFuzzer target built into build/fuzz, which also runs as a CTest test for
# TOCKWARD_FUZZ_SECONDS on a copy of its seed corpus (the calling folder's seeds/<name>),
# and fails on any crash, leak or sanitizer report.
set(TOCKWARD_FUZZ_SECONDS 60 CACHE STRING "How long each fuzzer runs as a test")

function(tockward_add_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  target_link_libraries(${name} PRIVATE tockward::warnings ${ARG_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set(corpus ${CMAKE_BINARY_DIR}/fuzz/corpus/${name})
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -E env UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
      ASAN_OPTIONS=allocator_release_to_os_interval_ms=-1
      $<TARGET_FILE:${name}> -max_total_time=${TOCKWARD_FUZZ_SECONDS} -timeout=10 -rss_limit_mb=2048
      -print_final_stats=1 ${corpus} ${CMAKE_CURRENT_SOURCE_DIR}/seeds/${name})
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 900)
  file(MAKE_DIRECTORY ${corpus})
endfunction()
