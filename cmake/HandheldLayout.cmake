# install_game(NAME SUMMARY text CATEGORY menu-category KEYWORDS "a;b" DESCRIPTION text): how `cmake --install`
# lays a game out.
#
# The handheld build: one folder per game holding the program and its data/, as on the
# handheld's card. The games read data/ relative to the working directory.
#
# A desktop build: the program in games/, its data in share/games/<name>/, a menu entry with
# its icons, AppStream metadata and a man page (cmake/DesktopInstall.cmake). The handheld's
# folder per game is still there as the component "handheld-layout", which ./play installs.
function(install_game name)
  cmake_parse_arguments(ARG "" "SUMMARY;CATEGORY;DESCRIPTION" "KEYWORDS" ${ARGN})
  if(HANDHELD_BUILD)
    install_handheld_folder(${name})
  else()
    install_handheld_folder(${name} COMPONENT handheld-layout EXCLUDE_FROM_ALL)
    install_desktop_game(${name} "${ARG_SUMMARY}" ${ARG_CATEGORY} "${ARG_KEYWORDS}"
                         "${ARG_DESCRIPTION}")
  endif()
endfunction()

# install_handheld_folder(NAME [install options...]): NAME/NAME and NAME/data/.
function(install_handheld_folder name)
  install(TARGETS ${name} RUNTIME DESTINATION ${name} ${ARGN})
  if(EXISTS ${CMAKE_CURRENT_BINARY_DIR}/data OR TARGET ${name}_data)
    # A score table lying in the build's data/ (a test's, say) must never replace a player's,
    # nor its lock, its half-written copies or a table moved aside.
    install(DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/data DESTINATION ${name} ${ARGN}
            PATTERN hs.txt EXCLUDE PATTERN hs.txt.* EXCLUDE)
  endif()
endfunction()
