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

# Every program of the folder carries its version information; the executables also the
# program's icon, drawn by the host build's icon_export as the Linux icons are, and the
# manifest. The program sets its own density awareness for the whole system
# (SetProcessDPIAware) and chooses its whole-pixel scale once, at start; the manifest says the
# same (per-monitor awareness would need the windows to follow a move to a screen of another
# density, WM_DPICHANGED, which they do not).
set(DUVI_HOST_ICON "${DUVI_HOST_PROGRAM_DIR}/../install/duvi-dex.ico" CACHE FILEPATH
  "The Windows icon file the host build's icon_export wrote")
set(DUVI_DPI_SETTINGS "<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true</dpiAware>")
set(manifest ${CMAKE_BINARY_DIR}/obj/resources/program.manifest)
configure_file(${PROJECT_SOURCE_DIR}/data/windows/program.manifest ${manifest} @ONLY)
function(duvi_windows_resources target description)
  get_target_property(type ${target} TYPE)
  set(DUVI_RC_NAME ${target})
  set(DUVI_RC_DESCRIPTION ${description})
  if(type STREQUAL "EXECUTABLE")
    set(DUVI_RC_FILE_NAME ${target}.exe)
    set(DUVI_RC_FILE_TYPE VFT_APP)
    if(NOT EXISTS ${DUVI_HOST_ICON})
      message(FATAL_ERROR "${DUVI_HOST_ICON} is missing: build the host's desktop_icons target first")
    endif()
    set(DUVI_RC_ICON_AND_MANIFEST "101 ICON \"${DUVI_HOST_ICON}\"\n1 24 \"${manifest}\"")
  else()
    set(DUVI_RC_FILE_NAME ${target}.dll)
    set(DUVI_RC_FILE_TYPE VFT_DLL)
    set(DUVI_RC_ICON_AND_MANIFEST "")
  endif()
  set(rc ${CMAKE_BINARY_DIR}/obj/resources/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/data/windows/program.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_property(SOURCE ${rc} TARGET_DIRECTORY ${target} APPEND PROPERTY OBJECT_DEPENDS ${DUVI_HOST_ICON} ${manifest})
endfunction()
if(DUVI_HOST_PROGRAM_DIR)
  duvi_windows_resources(start "Pokédex viewer")
  duvi_windows_resources(pck "Pokédex viewer archive tool")
  duvi_windows_resources(dexdump "Pokédex viewer Dex dump")
  duvi_windows_resources(skinview "Pokédex viewer skin viewer")
  duvi_windows_resources(lang_cz "Pokédex viewer Czech language module")
  duvi_windows_resources(lang_en "Pokédex viewer English language module")
endif()

if(DUVI_TESTS)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tests/platform/win32 ${CMAKE_BINARY_DIR}/obj/tests/platform/win32)
endif()
