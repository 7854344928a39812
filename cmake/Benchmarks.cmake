# add_game_benchmark(NAME SOURCES... [LIBS ...]): a Google Benchmark program. Benchmarks
# are built with everything else but never run by the test suite: run them by hand.
find_package(benchmark QUIET)
function(add_game_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT benchmark_FOUND)
    message(STATUS "Google Benchmark not found (libbenchmark-dev): ${name} is not built")
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
endfunction()
