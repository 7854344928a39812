# The desktop install of a game (install_game in a desktop build), and the Debian package
# CPack makes of it: `cpack -G DEB` in a desktop build folder.
include(GNUInstallDirs)

# Where the programs and their data go under the install prefix. The programs find their
# data relative to themselves (handheld/installed_game.cpp), from any working folder.
set(GAME_PROGRAM_DIR games)
set(GAME_DATA_DIR share/games)
file(RELATIVE_PATH GAME_DATA_FROM_PROGRAM /${GAME_PROGRAM_DIR} /${GAME_DATA_DIR})

# AppStream names each game <prefix>.<game>; the release is the project's version.
set(APPSTREAM_ID_PREFIX io.github.gp2x_games)
set(RELEASE_DATE 2026-12-17)

# The icon sizes come from the generators: each draws its game's icon from the game's own
# art and writes every size to <game build folder>/icons/<size>x<size>/apps/<game>.png.
set(DESKTOP_TEMPLATES ${CMAKE_CURRENT_LIST_DIR}/desktop)

# install_desktop_game(NAME SUMMARY CATEGORY KEYWORDS DESCRIPTION): the program, its data, a menu
# entry, icons, AppStream metadata and the man page <game folder>/docs/NAME.6.
function(install_desktop_game name summary category keywords description)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/desktop)
  install(TARGETS ${name} RUNTIME DESTINATION ${GAME_PROGRAM_DIR})
  if(EXISTS ${CMAKE_CURRENT_BINARY_DIR}/data OR TARGET ${name}_data)
    install(DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/data DESTINATION ${GAME_DATA_DIR}/${name}
            PATTERN hs.txt EXCLUDE PATTERN hs.txt.* EXCLUDE)
  endif()
  # cargohopper's progress lines go to the player's log when started from the menu.
  set(GAME_NAME ${name})
  string(SUBSTRING ${name} 0 1 first)
  string(TOUPPER ${first} first)
  string(SUBSTRING ${name} 1 -1 rest)
  set(GAME_TITLE ${first}${rest})
  set(GAME_SUMMARY ${summary})
  set(GAME_CATEGORY ${category})
  list(JOIN keywords ";" GAME_KEYWORDS)
  set(GAME_DESCRIPTION ${description})
  set(GAME_EXEC ${name})
  if(name STREQUAL cargohopper)
    set(GAME_EXEC "${name} --log")
  endif()
  configure_file(${DESKTOP_TEMPLATES}/game.desktop.in ${out}/${name}.desktop @ONLY)
  configure_file(${DESKTOP_TEMPLATES}/game.metainfo.xml.in ${out}/${name}.metainfo.xml @ONLY)
  install(FILES ${out}/${name}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${out}/${name}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/icons/
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

  set(page ${CMAKE_CURRENT_SOURCE_DIR}/docs/${name}.6)
  add_custom_command(OUTPUT ${out}/${name}.6.gz
    COMMAND gzip -9nc ${page} > ${out}/${name}.6.gz
    DEPENDS ${page}
    COMMENT "Compressing ${name}'s man page")
  add_custom_target(${name}_man_page ALL DEPENDS ${out}/${name}.6.gz)
  install(FILES ${out}/${name}.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endfunction()

# The package: the three games, their data and menu entries, and the package's own papers.
function(configure_game_package)
  set(doc ${CMAKE_INSTALL_DATADIR}/doc/gp2x-games)
  set(changelog ${CMAKE_BINARY_DIR}/changelog.gz)
  add_custom_command(OUTPUT ${changelog}
    COMMAND gzip -9nc ${DESKTOP_TEMPLATES}/changelog > ${changelog}
    DEPENDS ${DESKTOP_TEMPLATES}/changelog)
  add_custom_target(package_changelog ALL DEPENDS ${changelog})
  install(FILES ${DESKTOP_TEMPLATES}/copyright ${changelog} DESTINATION ${doc})
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_NAME gp2x-games)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGE_CONTACT "GP2X games developers <gp2x-games@example.org>")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "three small games made for the GP2X handheld")
  string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "sepulcrino, a turn-based search for who hides in one of 100 tombs, for\n"
    "one player against the computer or two players; cargohopper, a cargo-truck\n"
    "lander over scrolling caves with a high-score table; and blockdrop, falling\n"
    "blocks for two players side by side. Each shows the handheld's 320x240\n"
    "screen scaled in a window or full screen and plays from the keyboard or a\n"
    "USB game pad.")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # The libraries the programs link, as dpkg-shlibdeps finds them.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_STRIP_FILES ON)
  include(CPack)
endfunction()
