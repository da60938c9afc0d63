# Read by CPack before it packages (CPACK_PROJECT_CONFIG_FILE): the Debian package's
# dependencies, found by dpkg-shlibdeps in the program folder's executables and language
# modules. CPack's own search (CPACK_DEBIAN_PACKAGE_SHLIBDEPS) would also add an ldconfig
# call to the maintainer scripts for the modules below /usr/lib, which are loaded by path and
# never through the loader's cache.
if(CPACK_GENERATOR STREQUAL "DEB")
  include(${CPACK_DUVI_CMAKE_DIR}/elf_files.cmake)
  duvi_elf_files("${CPACK_DUVI_PROGRAM_DIR}" binaries)
  set(work ${CPACK_DUVI_WORK_DIR}/shlibdeps)
  file(REMOVE_RECURSE ${work})
  file(MAKE_DIRECTORY ${work}/debian)
  file(WRITE ${work}/debian/control "")
  set(arguments)
  foreach(binary IN LISTS binaries)
    list(APPEND arguments -e ${binary})
  endforeach()
  execute_process(COMMAND dpkg-shlibdeps -O ${arguments}
    WORKING_DIRECTORY ${work} OUTPUT_VARIABLE found ERROR_VARIABLE errors RESULT_VARIABLE failed
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(failed OR NOT found MATCHES "shlibs:Depends=(.*)")
    message(FATAL_ERROR "dpkg-shlibdeps found no dependencies: ${errors}")
  endif()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${CMAKE_MATCH_1}")
endif()
