# The Windows build: the product (start.exe, the language DLLs, the tools that ship) and the
# tests that run under Wine. The archives are the host build's: its data compilers are host
# programs, and the archives are the same bytes on every system.
set(DUVI_HOST_PROGRAM_DIR "" CACHE PATH "Program folder of a host build whose archives the Windows folder takes")

# No console window of its own when started from the desktop; the console channel makes
# one when asked (win32_platform::console_alloc).
set_target_properties(start PROPERTIES WIN32_EXECUTABLE ON)

if(DUVI_HOST_PROGRAM_DIR)
  file(GLOB host_archives CONFIGURE_DEPENDS ${DUVI_HOST_PROGRAM_DIR}/*.pck)
  if(NOT host_archives)
    message(WARNING "${DUVI_HOST_PROGRAM_DIR} holds no archives: build the host's data first")
  endif()
  set(copied_archives)
  foreach(archive IN LISTS host_archives)
    get_filename_component(name ${archive} NAME)
    add_custom_command(OUTPUT ${DUVI_PROGRAM_DIR}/${name}
      COMMAND ${CMAKE_COMMAND} -E copy ${archive} ${DUVI_PROGRAM_DIR}/${name}
      DEPENDS ${archive})
    list(APPEND copied_archives ${DUVI_PROGRAM_DIR}/${name})
  endforeach()
  add_custom_target(windows_data ALL DEPENDS ${copied_archives})
else()
  message(WARNING "DUVI_HOST_PROGRAM_DIR is not set: the Windows program folder has no archives")
endif()

if(DUVI_TESTS)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tests/win32 ${CMAKE_BINARY_DIR}/obj/tests/win32)
endif()
