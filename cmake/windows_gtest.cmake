# GoogleTest for a Windows build: Debian ships its sources (libgtest-dev), built here with
# the cross compiler.
find_path(DUVI_GTEST_SOURCE googletest/CMakeLists.txt PATHS /usr/src/googletest NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
if(NOT DUVI_GTEST_SOURCE)
  message(FATAL_ERROR "GoogleTest's sources (Debian package libgtest-dev) are needed for the Windows tests")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
set(CMAKE_POSITION_INDEPENDENT_CODE OFF)
add_subdirectory(${DUVI_GTEST_SOURCE}/googletest ${CMAKE_BINARY_DIR}/obj/googletest EXCLUDE_FROM_ALL)
