# Finds the SDL 1.2 libraries and libpng through pkg-config, with one clear message naming the
# Debian packages that are missing. scripts/debian-packages says which package holds which
# pkg-config module (pkg-config=<module>: target PkgConfig::<MODULE>) and which the font.
find_package(PkgConfig QUIET)
if(NOT PKG_CONFIG_FOUND)
  message(FATAL_ERROR "pkg-config is missing. Install the Debian package: pkg-config\n"
                      "(or run ./scripts/install-deps, which installs everything the build needs)")
endif()

set(_package_list ${PROJECT_SOURCE_DIR}/scripts/debian-packages)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_package_list})
file(STRINGS ${_package_list} _package_lines REGEX "^[^#]")

set(_missing_packages "")
set(_font_package "")
foreach(_line IN LISTS _package_lines)
  string(REGEX REPLACE "[ \t]+" ";" _words "${_line}")
  list(POP_FRONT _words _package)
  foreach(_word IN LISTS _words)
    if(_word MATCHES "^pkg-config=(.+)$" AND EMSCRIPTEN AND CMAKE_MATCH_1 MATCHES "SDL_image|SDL_ttf")
      # The web build's own, from web/ (see web/CMakeLists.txt).
    elseif(_word MATCHES "^pkg-config=(.+)$")
      set(_module ${CMAKE_MATCH_1})
      string(TOUPPER ${_module} _var)
      pkg_check_modules(${_var} QUIET IMPORTED_TARGET ${_module})
      if(NOT ${_var}_FOUND)
        list(APPEND _missing_packages ${_package})
      endif()
    elseif(_word STREQUAL "font")
      set(_font_package ${_package})
    endif()
  endforeach()
endforeach()

# The font the games ship as data/arial.ttf: Liberation Sans has the same metrics.
set(FONT_FILE /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
    CACHE FILEPATH "TrueType font copied into the games' data folders")
set(FONT_LICENCE /usr/share/doc/${_font_package}/copyright
    CACHE FILEPATH "Licence of the font")
if(NOT EXISTS ${FONT_FILE})
  list(APPEND _missing_packages ${_font_package})
endif()

if(_missing_packages)
  string(REPLACE ";" " " _missing_text "${_missing_packages}")
  message(FATAL_ERROR "Missing libraries. Install these Debian packages:\n  ${_missing_text}\n"
                      "(or run ./scripts/install-deps, which installs everything the build needs)")
endif()
