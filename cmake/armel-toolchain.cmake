# Cross build for Debian's armel port (32-bit ARM, soft float, ARMv5TE baseline), the port
# closest to the handheld's ARM920T. Programs and tests run on this machine through qemu-arm.
#
#   scripts/prepare-armel-sysroot
#   cmake -S . -B build/armel --toolchain cmake/armel-toolchain.cmake \
#         -DHOST_ASSET_TOOLS_DIR=<a native build folder>
#
# The sysroot defaults to build/armel-sysroot; ARMEL_SYSROOT (a cache or environment
# variable) points elsewhere.
set(CMAKE_SYSTEM_NAME Linux)
# The programs of this build are the handheld's (HandheldBuild in handheld.h).
set(HANDHELD_BUILD ON CACHE BOOL "Build for the handheld itself" FORCE)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabi)

if(NOT ARMEL_SYSROOT)
  if(DEFINED ENV{ARMEL_SYSROOT})
    set(ARMEL_SYSROOT "$ENV{ARMEL_SYSROOT}")
  else()
    get_filename_component(ARMEL_SYSROOT "${CMAKE_CURRENT_LIST_DIR}/../build/armel-sysroot" ABSOLUTE)
  endif()
endif()
set(ARMEL_SYSROOT "${ARMEL_SYSROOT}" CACHE PATH "armel sysroot (scripts/prepare-armel-sysroot)")
if(NOT EXISTS "${ARMEL_SYSROOT}/.complete")
  message(FATAL_ERROR "No armel sysroot at ${ARMEL_SYSROOT}: run scripts/prepare-armel-sysroot")
endif()
# try_compile projects read this file again and need the same sysroot.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ARMEL_SYSROOT)

set(CMAKE_SYSROOT "${ARMEL_SYSROOT}")
set(CMAKE_C_COMPILER arm-linux-gnueabi-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabi-g++)

# Headers, libraries and packages come from the sysroot only; build tools from the machine.
set(CMAKE_FIND_ROOT_PATH "${ARMEL_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads the sysroot's .pc files and prefixes their paths with the sysroot.
set(ENV{PKG_CONFIG_LIBDIR}
    "${ARMEL_SYSROOT}/usr/lib/arm-linux-gnueabi/pkgconfig:${ARMEL_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${ARMEL_SYSROOT}")
set(ENV{PKG_CONFIG_PATH} "")

# Libraries that the linked libraries need in turn are found in the sysroot's lib folders.
set(_armel_rpath_link
    "-Wl,-rpath-link,${ARMEL_SYSROOT}/lib/arm-linux-gnueabi -Wl,-rpath-link,${ARMEL_SYSROOT}/usr/lib/arm-linux-gnueabi")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${_armel_rpath_link}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${_armel_rpath_link}")

# CTest (and gtest's test discovery) start every ARM program through the emulator, with
# the sysroot as the root for its loader and libraries. The emulated CPU is an ARM926
# (ARMv5TE, the armel baseline): qemu's default CPU would also run ARMv6/v7 instructions.
find_program(ARMEL_QEMU qemu-arm NO_CMAKE_FIND_ROOT_PATH)
if(NOT ARMEL_QEMU)
  message(FATAL_ERROR "qemu-arm is missing. Install the Debian package: qemu-user")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR "${ARMEL_QEMU};-cpu;arm926;-L;${ARMEL_SYSROOT}")
