# Test helpers: every test runs headless under SDL's dummy drivers.
find_package(GTest QUIET)
if(NOT GTest_FOUND)
  message(FATAL_ERROR "GoogleTest is missing: scripts/install-deps --for-tests installs it")
endif()

# In a cross build CTest starts test programs through CMAKE_CROSSCOMPILING_EMULATOR, but
# only when the test's command is the program's target itself. A test whose command is a
# script that starts a built program must pass ${CMAKE_CROSSCOMPILING_EMULATOR} (empty in a
# native build) in front of $<TARGET_FILE:...> and run both as one command.

# add_game_test(NAME SOURCES... [LIBS ...] [WORKDIR dir] [LABEL label])
# One executable and one CTest test of the same name that runs all its cases in one process,
# in a shuffled order (the seed is printed): a case that leaves the game's state, a seam or
# the environment changed fails another one. To repeat an order:
#   <program> --gtest_shuffle --gtest_random_seed=<seed>
# LABEL lets a suite pick tests, e.g. ctest -L threads; the target label-<label> builds every
# test program that carries it.
function(add_game_test name)
  cmake_parse_arguments(ARG "" "WORKDIR;LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} testharness GTest::gtest GTest::gtest_main)
  if(NOT ARG_WORKDIR)
    set(ARG_WORKDIR ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  # The command is the target itself, so a cross build runs it through the emulator.
  add_test(NAME ${name} COMMAND ${name} --gtest_shuffle WORKING_DIRECTORY ${ARG_WORKDIR})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT SDL_VIDEODRIVER=dummy
    ENVIRONMENT_MODIFICATION SDL_AUDIODRIVER=set:dummy
    TIMEOUT 1800)
  if(ARG_LABEL)
    set_tests_properties(${name} PROPERTIES LABELS ${ARG_LABEL})
    if(NOT TARGET label-${ARG_LABEL})
      add_custom_target(label-${ARG_LABEL})
    endif()
    add_dependencies(label-${ARG_LABEL} ${name})
  endif()
endfunction()

# Tests in a real X window, each under a private Xvfb (testharness/x11/with_xvfb.sh) and
# labelled xvfb; the sanitizer leg of ./test leaves them out. Without the tools a test needs
# (scripts/install-deps --for-tests installs them) it is not run.
find_program(XVFB_PROGRAM Xvfb)
find_program(XDOTOOL_PROGRAM xdotool)
find_program(XWD_PROGRAM xwd)

# add_x11_test(NAME COMMAND command... [WORKDIR dir] [TIMEOUT seconds] [KEYBOARD] [SCREEN WxHxD])
# KEYBOARD: the test plays a game program as a person would, typing keys (xdotool) and
# looking at its window (xwd); such a test runs in a native build only. SCREEN: the Xvfb
# screen's size and depth (default 640x480x16).
function(add_x11_test name)
  cmake_parse_arguments(ARG "KEYBOARD" "WORKDIR;TIMEOUT;SCREEN" "COMMAND" ${ARGN})
  set(tools XVFB_PROGRAM)
  if(ARG_KEYBOARD)
    if(CMAKE_CROSSCOMPILING)
      return()
    endif()
    list(APPEND tools XDOTOOL_PROGRAM XWD_PROGRAM)
  endif()
  foreach(tool ${tools})
    if(NOT ${tool})
      message(STATUS "${name} is not run: ${tool} not found (scripts/install-deps --for-tests)")
      return()
    endif()
  endforeach()
  if(NOT ARG_WORKDIR)
    set(ARG_WORKDIR ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  add_test(NAME ${name}
           COMMAND ${PROJECT_SOURCE_DIR}/testharness/x11/with_xvfb.sh ${XVFB_PROGRAM} ${ARG_COMMAND}
           WORKING_DIRECTORY ${ARG_WORKDIR})
  set_tests_properties(${name} PROPERTIES LABELS xvfb TIMEOUT ${ARG_TIMEOUT})
  if(ARG_SCREEN)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT XVFB_SCREEN=${ARG_SCREEN})
  endif()
endfunction()

# add_desktop_window_test(NAME SOURCES... [LIBS ...] [WORKDIR dir]): a test program that opens a
# game's desktop window under the X11 video driver on a private 1920x1080 Xvfb, where the
# default window scale is 3. Desktop builds only.
function(add_desktop_window_test name)
  cmake_parse_arguments(ARG "" "WORKDIR" "SOURCES;LIBS" ${ARGN})
  if(HANDHELD_BUILD)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  # The window's own state comes from the desktop back-end's internals.
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} testharness handheld_internals GTest::gtest
                        GTest::gtest_main)
  if(NOT ARG_WORKDIR)
    set(ARG_WORKDIR ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  add_x11_test(${name} KEYBOARD SCREEN 1920x1080x24 WORKDIR ${ARG_WORKDIR}
               COMMAND env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy $<TARGET_FILE:${name}>)
endfunction()

# add_recording_tests(GAME [DATA dir] [LABEL label]): one test per recording in the game's recordings/
# folder (made by scripts/record-games), named GAME_replay_<recording>: the game program
# replays it unpaced under SDL's dummy drivers with --check, in a fresh folder with the game's
# data/, and fails, naming the first frame that differs, when any frame hash does not match.
# GAME_replay_faults: what the check says about a recording changed or damaged. And
# GAME_recorded_by_keyboard (label xvfb): a recording typed by hand in an X window
# (testharness/x11/record_by_keyboard.sh) replays likewise.
# LABEL adds a label to the replays (and the game program to its target), e.g. threads for
# the ThreadSanitizer leg. Desktop builds only: the handheld build takes no options.
function(add_recording_tests game)
  cmake_parse_arguments(ARG "" "DATA;LABEL" "" ${ARGN})
  if(HANDHELD_BUILD)
    return()
  endif()
  if(NOT ARG_DATA)
    set(ARG_DATA -)
  endif()
  set(labels recording ${ARG_LABEL})
  file(GLOB recordings ${CMAKE_CURRENT_SOURCE_DIR}/recordings/*.rec)
  foreach(recording ${recordings})
    get_filename_component(name ${recording} NAME_WE)
    add_test(NAME ${game}_replay_${name}
             COMMAND ${PROJECT_SOURCE_DIR}/testharness/run_in_fresh_folder.sh ${ARG_DATA}
                     ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${game}>
                     --replay ${recording} --check)
    set_tests_properties(${game}_replay_${name} PROPERTIES
      ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" LABELS "${labels}"
      TIMEOUT 600)
  endforeach()
  if(ARG_LABEL)
    if(NOT TARGET label-${ARG_LABEL})
      add_custom_target(label-${ARG_LABEL})
    endif()
    add_dependencies(label-${ARG_LABEL} ${game})
  endif()
  # What the check says about recordings that do not fit, shown on the first one.
  list(GET recordings 0 first)
  add_test(NAME ${game}_replay_faults
           COMMAND ${PROJECT_SOURCE_DIR}/testharness/replay_faults.sh ${first} ${ARG_DATA}
                   ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${game}>)
  set_tests_properties(${game}_replay_faults PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" LABELS recording TIMEOUT 600)
  # A recording typed by hand in an X window replays under the dummy drivers.
  add_x11_test(${game}_recorded_by_keyboard KEYBOARD
               COMMAND ${PROJECT_SOURCE_DIR}/testharness/x11/record_by_keyboard.sh ${game}
                       $<TARGET_FILE:${game}> ${ARG_DATA})
endfunction()
