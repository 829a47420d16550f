# tockward_add_benchmark(<name> SOURCES <files...> LIBS <targets...>)
# Benchmarks build into build/benchmarks; scripts/benchmarks.sh runs them and prints the ratios.
function(tockward_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/benchmarks)
  target_link_libraries(${name} PRIVATE benchmark::benchmark tockward::warnings ${ARG_LIBS})
endfunction()
