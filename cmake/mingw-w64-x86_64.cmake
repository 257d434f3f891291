# Cross build for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64-posix). The
# programs are linked statically, so they need no runtime DLLs beside them; Wine runs them during
# the build (the data converter) and for ctest, test discovery included.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TARVIO_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TARVIO_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TARVIO_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TARVIO_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TARVIO_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

find_program(TARVIO_WINE wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TARVIO_WINE})
