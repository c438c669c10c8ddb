# Cross-compiles the programs for 64-bit Windows with Debian's MinGW-w64
# (g++-mingw-w64-x86-64):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# The tests, built with it, run under Wine (wine64).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The compiler with POSIX threads: the simulated card runs a thread, and
# std::thread needs them. Linked statically, they add no DLL.
set(psx_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${psx_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${psx_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${psx_mingw}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${psx_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The tests run under Wine.
find_program(PSX_WINE NAMES wine wine64)
if(PSX_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PSX_WINE})
endif()
