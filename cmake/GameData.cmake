# The helpers every game's CMakeLists uses for its data: the generator program that writes
# the data files (linked with assetkit, from assettool/) and the build step that runs it.

# add_asset_generator(NAME SOURCES...): a program that writes a game's data files. It runs
# on the build machine, so a cross build imports the one that a native build made.
function(add_asset_generator name)
  if(CMAKE_CROSSCOMPILING)
    if(NOT HOST_ASSET_TOOLS_DIR)
      message(FATAL_ERROR "A cross build needs HOST_ASSET_TOOLS_DIR: a native build folder")
    endif()
    set(host_tool ${HOST_ASSET_TOOLS_DIR}/hosttools/${name})
    if(NOT EXISTS ${host_tool})
      message(FATAL_ERROR "${host_tool} is missing: build the native folder first")
    endif()
    add_executable(${name} IMPORTED GLOBAL)
    set_target_properties(${name} PROPERTIES IMPORTED_LOCATION ${host_tool})
  else()
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE assetkit)
    # Every generator, for a cross build's native folder (target asset_generators).
    if(NOT TARGET asset_generators)
      add_custom_target(asset_generators)
    endif()
    add_dependencies(asset_generators ${name})
    set_target_properties(${name} PROPERTIES
      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/hosttools)
  endif()
endfunction()

# add_game_data(GAME GENERATOR gen SOURCES_DIR dir [FONT]): runs the generator at build time
# into <game build folder>/data, with the art sources of `dir`, and the game's menu icons
# into <game build folder>/icons; FONT also copies the font as data/arial.ttf with its
# licence. Makes the target <GAME>_data.
function(add_game_data game)
  cmake_parse_arguments(ARG "FONT" "GENERATOR;SOURCES_DIR" "" ${ARGN})
  set(data_dir ${CMAKE_CURRENT_BINARY_DIR}/data)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/data.stamp)
  file(GLOB_RECURSE art_files CONFIGURE_DEPENDS ${ARG_SOURCES_DIR}/*)
  # The icons are written afresh: a size the art no longer gives must not stay behind.
  set(commands COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_CURRENT_BINARY_DIR}/icons
               COMMAND ${CMAKE_COMMAND} -E make_directory ${data_dir}
               COMMAND ${ARG_GENERATOR} ${ARG_SOURCES_DIR} ${data_dir}
                       ${CMAKE_CURRENT_BINARY_DIR}/icons)
  if(ARG_FONT)
    list(APPEND commands
      COMMAND ${CMAKE_COMMAND} -E copy ${FONT_FILE} ${data_dir}/arial.ttf
      COMMAND ${CMAKE_COMMAND} -E copy ${FONT_LICENCE} ${data_dir}/arial.ttf.LICENCE)
  endif()
  add_custom_command(OUTPUT ${stamp} ${commands}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${ARG_GENERATOR} ${art_files}
    COMMENT "Generating ${game}'s data files")
  add_custom_target(${game}_data ALL DEPENDS ${stamp})
endfunction()
