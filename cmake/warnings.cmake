# Warnings for the project's own targets: call duvi_warnings(target).
function(duvi_warnings target)
  # GCC can limit shadowing warnings to locals; clang (fuzz builds) has no such option.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(shadow -Wshadow=local)
  else()
    set(shadow -Wshadow-uncaptured-local)
  endif()
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic ${shadow}
    -Wnon-virtual-dtor -Woverloaded-virtual -Wformat=2 -Wno-unused-parameter)
endfunction()

# A library of one subsystem folder: duvi_library(name SOURCES... [DEPS ...]).
function(duvi_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  duvi_warnings(${name})
endfunction()

# An executable of the program folder (start, pck, dexdump, skinview). STATIC_RUNTIME links the
# C++ run-time libraries into a command-line tool: a tool that runs for a millisecond or two
# spends a good part of it having the dynamic loader map and relocate libstdc++. The program
# itself keeps the shared ones (its language modules are loaded beside it). Sanitizer and
# fuzz builds keep them too, so that their run-time library sees every allocation.
function(duvi_program name)
  cmake_parse_arguments(ARG "STATIC_RUNTIME" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${DUVI_PROGRAM_DIR})
  if(ARG_STATIC_RUNTIME AND NOT WIN32 AND NOT DUVI_SANITIZE AND NOT DUVI_FUZZ
     AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_link_options(${name} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
  duvi_warnings(${name})
endfunction()

# A build-time data compiler: lives in build/tools, not in the program folder.
function(duvi_build_tool name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${DUVI_TOOLS_DIR})
  duvi_warnings(${name})
endfunction()

# A GoogleTest executable: duvi_test(name SOURCES... DEPS...). Tests run from build/tests.
function(duvi_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  duvi_warnings(${name})
  include(GoogleTest)
  # One variable per property: the test discovery splits a property's value at semicolons.
  set(properties ENVIRONMENT "DUVI_PROGRAM_DIR=${DUVI_PROGRAM_DIR}"
    ENVIRONMENT_MODIFICATION "DUVI_PLATFORM=set:headless")
  if(ARG_LABELS)
    list(APPEND properties LABELS "${ARG_LABELS}")
  endif()
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    PROPERTIES ${properties} DISCOVERY_TIMEOUT 30)
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt (tests/, bench/ and
# fuzz/ hold one folder per subsystem); a new folder is picked up at the next configure.
function(duvi_add_subsystem_folders)
  file(GLOB folders LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(folder IN LISTS folders)
    if(IS_DIRECTORY ${folder} AND EXISTS ${folder}/CMakeLists.txt)
      add_subdirectory(${folder})
    endif()
  endforeach()
endfunction()
