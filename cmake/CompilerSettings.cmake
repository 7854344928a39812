# Warnings and the sanitizer build types shared by every target.
add_compile_options(-Wall -Wextra)
if(WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()

# "Sanitize": AddressSanitizer and UndefinedBehaviorSanitizer, any fault stops the test.
set(SANITIZE_FLAGS "-O1 -g -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all")
set(CMAKE_C_FLAGS_SANITIZE "${SANITIZE_FLAGS}" CACHE STRING "" FORCE)
set(CMAKE_CXX_FLAGS_SANITIZE "${SANITIZE_FLAGS}" CACHE STRING "" FORCE)
set(CMAKE_EXE_LINKER_FLAGS_SANITIZE "-fsanitize=address,undefined" CACHE STRING "" FORCE)

# "Thread": ThreadSanitizer, for the games that run a second thread.
set(TSAN_FLAGS "-O1 -g -fno-omit-frame-pointer -fsanitize=thread")
set(CMAKE_C_FLAGS_THREAD "${TSAN_FLAGS}" CACHE STRING "" FORCE)
set(CMAKE_CXX_FLAGS_THREAD "${TSAN_FLAGS}" CACHE STRING "" FORCE)
set(CMAKE_EXE_LINKER_FLAGS_THREAD "-fsanitize=thread" CACHE STRING "" FORCE)
