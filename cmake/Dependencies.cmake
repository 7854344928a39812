# Finds the SDL 1.2 libraries through pkg-config, with one clear message when they are missing.
find_package(PkgConfig QUIET)
if(NOT PKG_CONFIG_FOUND)
  message(FATAL_ERROR "pkg-config is missing. Install the Debian package: pkg-config\n"
                      "(or run ./scripts/install-deps, which installs everything the build needs)")
endif()

set(_missing_packages "")
macro(require_pkg var module debian_package)
  pkg_check_modules(${var} QUIET IMPORTED_TARGET ${module})
  if(NOT ${var}_FOUND)
    list(APPEND _missing_packages ${debian_package})
  endif()
endmacro()

require_pkg(SDL sdl libsdl1.2-dev)
require_pkg(SDL_IMAGE SDL_image libsdl-image1.2-dev)
require_pkg(SDL_MIXER SDL_mixer libsdl-mixer1.2-dev)
require_pkg(SDL_TTF SDL_ttf libsdl-ttf2.0-dev)
require_pkg(LIBPNG libpng libpng-dev)

# The font the games ship as data/arial.ttf: Liberation Sans has the same metrics.
set(FONT_FILE /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
    CACHE FILEPATH "TrueType font copied into the games' data folders")
set(FONT_LICENCE /usr/share/doc/fonts-liberation2/copyright
    CACHE FILEPATH "Licence of the font")
if(NOT EXISTS ${FONT_FILE})
  list(APPEND _missing_packages fonts-liberation2)
endif()

if(_missing_packages)
  string(REPLACE ";" " " _missing_text "${_missing_packages}")
  message(FATAL_ERROR "Missing libraries. Install these Debian packages:\n  ${_missing_text}\n"
                      "(or run ./scripts/install-deps, which installs everything the build needs)")
endif()

