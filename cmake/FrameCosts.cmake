# The frame-cost tool, scripts/frame-costs: a driver program per game that steps it through
# every screen under callgrind, a probe that times the game programs' start-up, and the test
# frame_costs (label framecost, run alone with ctest -L framecost) that fails when a frame is
# over its budget. Instruction budgets hold for an optimised native build only: not for a
# cross build, a sanitizer build or an unoptimised one.
find_program(VALGRIND_PROGRAM valgrind)
include(CheckIncludeFileCXX)
check_include_file_cxx(valgrind/callgrind.h HAVE_CALLGRIND_H)

set(FRAME_COSTS OFF)
if(CMAKE_CROSSCOMPILING OR NOT CMAKE_BUILD_TYPE MATCHES "^(RelWithDebInfo|Release)$")
  # Nothing to say: these builds never measure.
elseif(NOT VALGRIND_PROGRAM OR NOT HAVE_CALLGRIND_H)
  message(STATUS "Frame costs are not measured: valgrind not found (scripts/install-deps --for-tests)")
else()
  set(FRAME_COSTS ON)
endif()

# add_frame_cost_driver(NAME SOURCES... LIBS...): the game's driver, <game>_frame_costs.
function(add_frame_cost_driver name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT FRAME_COSTS)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} testharness)
endfunction()

# The test over every game; called once all the games are added.
function(add_frame_cost_test)
  if(NOT FRAME_COSTS)
    return()
  endif()
  add_test(NAME frame_costs COMMAND ${PROJECT_SOURCE_DIR}/scripts/frame-costs ${CMAKE_BINARY_DIR})
  set_tests_properties(frame_costs PROPERTIES LABELS framecost TIMEOUT 600)
endfunction()
