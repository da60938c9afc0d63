# Debian's hardening flags (dpkg-buildflags with every hardening feature: stack protector,
# format checks, fortified C library calls, read-only relocations bound at start) for every
# target of a Linux build, so that the program folder, and the package made of it, is built
# as Debian builds its own. Optimisation and debug information stay the build type's, and the
# flags that name the build folder are left out. The sanitizer and fuzz builds bring their own
# instrumentation and are not hardened.
option(DUVI_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" ON)
if(DUVI_HARDENING AND NOT WIN32 AND NOT DUVI_SANITIZE AND NOT DUVI_FUZZ)
  find_program(DPKG_BUILDFLAGS dpkg-buildflags)
  if(DPKG_BUILDFLAGS)
    function(duvi_buildflags kind out)
      execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
          ${DPKG_BUILDFLAGS} --get ${kind}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
      separate_arguments(flags UNIX_COMMAND "${flags}")
      list(FILTER flags EXCLUDE REGEX "^(-g|-O[0-9s]?|-ffile-prefix-map=.*|-fdebug-prefix-map=.*)$")
      if(failed)
        set(flags)
      endif()
      set(${out} ${flags} PARENT_SCOPE)
    endfunction()
    duvi_buildflags(CPPFLAGS cppflags)
    duvi_buildflags(CXXFLAGS cxxflags)
    duvi_buildflags(CFLAGS cflags)
    duvi_buildflags(LDFLAGS ldflags)
    list(JOIN cppflags " " shown)
    list(JOIN cxxflags " " shown_cxx)
    list(JOIN ldflags " " shown_ld)
    message(STATUS "Hardening flags: ${shown} ${shown_cxx} ${shown_ld}")
    # _FORTIFY_SOURCE needs an optimising build; a debug build would warn in every file.
    list(TRANSFORM cppflags REPLACE "^(-D_FORTIFY_SOURCE=.*)$" "$<$<NOT:$<CONFIG:Debug>>:\\1>")
    list(TRANSFORM cxxflags REPLACE "^(.+)$" "$<$<COMPILE_LANGUAGE:CXX>:\\1>")
    list(TRANSFORM cflags REPLACE "^(.+)$" "$<$<COMPILE_LANGUAGE:C>:\\1>")
    add_compile_options(${cppflags} ${cxxflags} ${cflags})
    add_link_options(${ldflags})
  else()
    message(STATUS "Hardening flags: none (dpkg-buildflags not found)")
  endif()
endif()
