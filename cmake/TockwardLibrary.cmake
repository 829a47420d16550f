# tockward_add_library(<name> SOURCES <files...> [PUBLIC_LIBS <targets...>] [PRIVATE_LIBS <targets...>])
# A static library tockward_<name>, reached as tockward::<name>, whose headers are included
# from the source root, built with our warnings.
function(tockward_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(tockward_${name} STATIC ${ARG_SOURCES})
  add_library(tockward::${name} ALIAS tockward_${name})
  target_include_directories(tockward_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(tockward_${name}
    PUBLIC ${ARG_PUBLIC_LIBS}
    PRIVATE ${ARG_PRIVATE_LIBS} tockward::warnings)
endfunction()

# tockward_add_checks(): the folder's tests/ and benchmarks/, where they exist and are built.
function(tockward_add_checks)
  if(TOCKWARD_TESTS AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/CMakeLists.txt)
    add_subdirectory(tests)
  endif()
  if(TOCKWARD_BENCHMARKS AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/benchmarks/CMakeLists.txt)
    add_subdirectory(benchmarks)
  endif()
endfunction()
