# Cross build for 32-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-i686,
# libz-mingw-w64-dev): cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake.
set(DUVI_MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
