# The web build: emscripten's own toolchain, with the libraries that scripts/build-web-libs
# made (SDL 1.2, SDL_mixer, libpng, FreeType, zlib) found through their pkg-config files:
#   cmake -S . -B build/web --toolchain cmake/web-toolchain.cmake \
#         -DHOST_ASSET_TOOLS_DIR=<a native build folder> -DWEB_LIBS=<build-web-libs' folder>
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(WEB_LIBS "${CMAKE_CURRENT_LIST_DIR}/../build/web-libs" CACHE PATH
    "Folder of scripts/build-web-libs")
get_filename_component(WEB_LIBS_PREFIX "${WEB_LIBS}/prefix" ABSOLUTE)
set(ENV{PKG_CONFIG_LIBDIR} "${WEB_LIBS_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
# The libraries lie outside emscripten's sysroot.
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
