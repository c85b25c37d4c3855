# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the POSIX-thread flavour, which
# std::thread and Qt's threads need). Used by scripts/windows-qt.sh for Qt and by the `windows`
# preset for the game.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VESKOR_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VESKOR_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VESKOR_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${VESKOR_MINGW_TRIPLET}-windres)

# Libraries and headers of the target come from the MinGW sysroot and from the Qt cache given in
# CMAKE_PREFIX_PATH; programs (rsvg-convert, python3, Qt's host tools) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${VESKOR_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests built for Windows run under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine CACHE STRING "runs the Windows test programs")
