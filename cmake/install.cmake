# Installing: the program folder as one folder (<prefix>/lib/duvi-dex, exactly what
# build/app holds, with the marker that says it is installed), a launcher on the PATH (a
# symbolic link: the program finds its folder from its own real path), its manual page, the
# desktop entry, the software catalogue's entry (AppStream), the icon in the icon theme's
# sizes, the README, the copyright file and the changelog; and the Debian package of all of
# it (`cpack -G DEB` in the build folder).
include(GNUInstallDirs)
set(DUVI_INSTALL_NAME duvi-dex)
# lib/, not the multiarch library folder: the folder holds a program and its data.
set(DUVI_INSTALL_PROGRAM_DIR lib/${DUVI_INSTALL_NAME})

# The program folder as the build made it, without what a run may have left there.
install(DIRECTORY ${DUVI_PROGRAM_DIR}/ DESTINATION ${DUVI_INSTALL_PROGRAM_DIR} USE_SOURCE_PERMISSIONS
  PATTERN "log.log" EXCLUDE PATTERN "develop" EXCLUDE
  # The language modules are loaded by path, never run.
  PATTERN "*.so" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# `cmake --install --strip` (and the package) strips the executables and language modules of
# the folder as Debian strips its own: no symbols, comments or notes; the modules keep what
# their loading needs.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    include(${PROJECT_SOURCE_DIR}/cmake/elf_files.cmake)
    duvi_elf_files(\"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${DUVI_INSTALL_PROGRAM_DIR}\" binaries)
    foreach(binary IN LISTS binaries)
      if(binary MATCHES \"[.]so\$\")
        set(how --strip-unneeded)
      else()
        set(how --strip-all)
      endif()
      execute_process(COMMAND ${CMAKE_STRIP} \${how} --remove-section=.comment --remove-section=.note \${binary}
        RESULT_VARIABLE failed)
      if(failed)
        message(FATAL_ERROR \"\${binary} cannot be stripped\")
      endif()
    endforeach()
  endif()")

# The installed program never writes into its folder, not even as root (base/write_folder.h).
file(WRITE ${CMAKE_BINARY_DIR}/install/installed
  "This program folder was installed: the program keeps its log and developer folder in the user's state folder.\n")
install(FILES ${CMAKE_BINARY_DIR}/install/installed DESTINATION ${DUVI_INSTALL_PROGRAM_DIR})

set(launcher ${CMAKE_BINARY_DIR}/install/${DUVI_INSTALL_NAME})
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install)
file(RELATIVE_PATH launcher_target ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
  ${CMAKE_INSTALL_PREFIX}/${DUVI_INSTALL_PROGRAM_DIR}/start)
file(CREATE_LINK ${launcher_target} ${launcher} SYMBOLIC)
install(FILES ${launcher} DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/${DUVI_INSTALL_NAME}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The project's home, which the catalogue entry links and takes its screenshot from (the
# README's pictures in docs/), and the catalogue's id made of it in reverse.
set(DUVI_PROJECT_URL "https://duvi-dex.example.org" CACHE STRING "The project's home page")
set(DUVI_APPSTREAM_ID "org.example.duvi_dex" CACHE STRING "The AppStream id, the home's host reversed")
set(DUVI_PACKAGE_MAINTAINER "Pokédex viewer developers <maintainers@duvi-dex.example.org>"
  CACHE STRING "The Debian package's maintainer, with an e-mail address")
set(DUVI_SHOT_WIDTH 830)
set(DUVI_SHOT_HEIGHT 540)
set(DUVI_METAINFO ${CMAKE_BINARY_DIR}/install/${DUVI_APPSTREAM_ID}.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/data/desktop/metainfo.xml.in ${DUVI_METAINFO} @ONLY)
install(FILES ${DUVI_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page and the changelog, compressed as Debian's policy asks (gzip -9, no name
# or time stamp, so that the bytes are the same on every build).
find_program(GZIP_PROGRAM gzip REQUIRED)
set(man_page ${CMAKE_BINARY_DIR}/install/${DUVI_INSTALL_NAME}.1.gz)
set(changelog ${CMAKE_BINARY_DIR}/install/changelog.gz)
add_custom_command(OUTPUT ${man_page}
  COMMAND ${GZIP_PROGRAM} -9nc ${PROJECT_SOURCE_DIR}/data/man/${DUVI_INSTALL_NAME}.1 > ${man_page}
  DEPENDS ${PROJECT_SOURCE_DIR}/data/man/${DUVI_INSTALL_NAME}.1 VERBATIM)
add_custom_command(OUTPUT ${changelog}
  COMMAND ${GZIP_PROGRAM} -9nc ${PROJECT_SOURCE_DIR}/data/debian/changelog > ${changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/data/debian/changelog VERBATIM)
add_custom_target(install_documents ALL DEPENDS ${man_page} ${changelog})
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(icon_dir ${CMAKE_BINARY_DIR}/install/icons)
set(icon_files)
foreach(size 16 32 48 64 128 256)
  list(APPEND icon_files ${icon_dir}/${size}x${size}/apps/${DUVI_INSTALL_NAME}.png)
  file(MAKE_DIRECTORY ${icon_dir}/${size}x${size}/apps)
endforeach()
# The Windows icon file of the same drawing, which the Windows build takes (cmake/windows.cmake).
set(windows_icon ${CMAKE_BINARY_DIR}/install/duvi-dex.ico)
add_custom_command(OUTPUT ${icon_files} ${windows_icon}
  COMMAND icon_export ${icon_dir}
  COMMAND icon_export --ico ${windows_icon}
  DEPENDS icon_export
  COMMENT "Drawing the program's icon for the icon theme and for Windows")
add_custom_target(desktop_icons ALL DEPENDS ${icon_files} ${windows_icon})
install(DIRECTORY ${icon_dir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# The licence is the copyright file's, in the form Debian reads.
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/data/debian/copyright ${changelog}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${DUVI_INSTALL_NAME})

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${DUVI_INSTALL_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${DUVI_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Pokédex of the first three generations in one skinned window")
# The extended description (CPack indents its lines in the control file).
set(CPACK_PACKAGE_DESCRIPTION "A Pokédex for the games of generations 1 to 3: the 386 Pokémon with their
types, abilities, base stats, evolutions and the moves they learn by level,
TM/HM, tutor and breeding, in one window drawn by the program itself.
.
The Pokémon list sorts and filters by any column and searches as you type;
the detail page shows the basic data, base stats, the type chart, the
evolution family, the move lists and a comparison chart. Every text is in
English or Czech, chosen by the locale.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${DUVI_PROJECT_URL})
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${DUVI_INSTALL_NAME})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not "games": a Pokédex is a reference for the games, and a game's section would want it
# in /usr/games, off the PATH of root and of scripts.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries the program links are found by cmake/deb_depends.cmake when CPack runs.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/deb_depends.cmake)
set(CPACK_DUVI_CMAKE_DIR ${PROJECT_SOURCE_DIR}/cmake)
set(CPACK_DUVI_PROGRAM_DIR ${DUVI_PROGRAM_DIR})
set(CPACK_DUVI_WORK_DIR ${CMAKE_BINARY_DIR}/install)
# The window outline goes through the X shape extension, and the windows through SDL 2, both
# of which the program opens at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libxext6, libsdl2-2.0-0")
# No maintainer scripts: dpkg's triggers of desktop-file-utils and of the icon caches refresh
# the desktop's menu and icon theme on installation and removal already.
include(CPack)
