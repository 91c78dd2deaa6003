# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VARNHOLT_MINGW x86_64-w64-mingw32)
# The POSIX-threads flavour where Debian has both: std::thread and friends work in it.
find_program(CMAKE_CXX_COMPILER NAMES ${VARNHOLT_MINGW}-g++-posix ${VARNHOLT_MINGW}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${VARNHOLT_MINGW}-windres)
# SDL2 for Windows unpacked anywhere and named with -DCMAKE_PREFIX_PATH is found as well.
set(CMAKE_FIND_ROOT_PATH /usr/${VARNHOLT_MINGW} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# One .exe that runs without the compiler's DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
