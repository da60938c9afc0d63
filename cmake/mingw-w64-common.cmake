# What both MinGW-w64 toolchains share; DUVI_MINGW_TRIPLE names the target.
set(CMAKE_SYSTEM_NAME Windows)
string(REGEX REPLACE "-.*" "" CMAKE_SYSTEM_PROCESSOR ${DUVI_MINGW_TRIPLE})

# The POSIX thread model: the C++ library's threads and mutexes need it.
set(CMAKE_C_COMPILER ${DUVI_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${DUVI_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${DUVI_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${DUVI_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One folder a user unpacks and runs: the compiler's run-time libraries and zlib are linked
# in, so no DLL beside the program but the language modules.
set(ZLIB_USE_STATIC_LIBS ON)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")

# Tests and test discovery run the Windows programs under Wine, in a Wine prefix of the
# build folder's own.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run)
