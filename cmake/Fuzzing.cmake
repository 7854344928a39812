# BUILD_FUZZERS: every target is built with libFuzzer's coverage hooks and with
# AddressSanitizer and UndefinedBehaviorSanitizer, with float-to-int conversions out of range
# too (-fsanitize=undefined leaves those out); the fuzz targets link libFuzzer itself.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "BUILD_FUZZERS needs clang: -DCMAKE_CXX_COMPILER=clang++ "
                      "-DCMAKE_C_COMPILER=clang (Debian: clang, libclang-rt-14-dev)")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow
                    -fno-sanitize-recover=all -g -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined,float-cast-overflow)
# Every game's fuzz targets (scripts/fuzz builds this).
add_custom_target(fuzzers)
