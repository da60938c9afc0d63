# Installing: the program folder as one folder (<prefix>/lib/duvi-dex, exactly what
# build/app holds), a launcher on the PATH (a symbolic link: the program finds its folder
# from its own real path), the desktop entry, the icon in the icon theme's sizes, the README
# and the licence; and the Debian package of all of it (`cpack -G DEB` in the build folder).
include(GNUInstallDirs)
set(DUVI_INSTALL_NAME duvi-dex)
# lib/, not the multiarch library folder: the folder holds a program and its data.
set(DUVI_INSTALL_PROGRAM_DIR lib/${DUVI_INSTALL_NAME})

# The program folder as the build made it, without what a run may have left there.
install(DIRECTORY ${DUVI_PROGRAM_DIR}/ DESTINATION ${DUVI_INSTALL_PROGRAM_DIR} USE_SOURCE_PERMISSIONS
  PATTERN "log.log" EXCLUDE PATTERN "develop" EXCLUDE)

set(launcher ${CMAKE_BINARY_DIR}/install/${DUVI_INSTALL_NAME})
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install)
file(RELATIVE_PATH launcher_target ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
  ${CMAKE_INSTALL_PREFIX}/${DUVI_INSTALL_PROGRAM_DIR}/start)
file(CREATE_LINK ${launcher_target} ${launcher} SYMBOLIC)
install(FILES ${launcher} DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/${DUVI_INSTALL_NAME}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(icon_dir ${CMAKE_BINARY_DIR}/install/icons)
set(icon_files)
foreach(size 16 32 48 64 128 256)
  list(APPEND icon_files ${icon_dir}/${size}x${size}/apps/${DUVI_INSTALL_NAME}.png)
  file(MAKE_DIRECTORY ${icon_dir}/${size}x${size}/apps)
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND icon_export ${icon_dir}
  DEPENDS icon_export
  COMMENT "Drawing the program's icon for the icon theme")
add_custom_target(desktop_icons ALL DEPENDS ${icon_files})
install(DIRECTORY ${icon_dir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${DUVI_INSTALL_NAME})

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${DUVI_INSTALL_NAME})
set(CPACK_PACKAGE_VERSION 1.1.0)
set(CPACK_PACKAGE_CONTACT "Pokédex viewer developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Pokédex of the first three generations in one skinned window")
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${DUVI_INSTALL_NAME})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window outline goes through the X shape extension, which the program opens at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libxext6")
# The language modules are loaded at run time, not linked, so their libraries are found too.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
  ${PROJECT_SOURCE_DIR}/data/desktop/postinst ${PROJECT_SOURCE_DIR}/data/desktop/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
