# The Debian package (CPack): the stripped game, its resource tree, a menu
# entry, the app icon in the icon theme's sizes, a manual page made from
# --help, and dependencies read from the shared libraries it links.
# scripts/package builds it from a release build; tests/package checks it.
find_program(HELP2MAN help2man REQUIRED)
set(TZ_PACKAGE_MAINTAINER "Toothy Zoo maintainers <maintainers@users.noreply.c-seed-427632a5.example>"
    CACHE STRING "Maintainer of the Debian package: Name <address>")
set(pkg ${CMAKE_BINARY_DIR}/package)
set(pkg_sources ${CMAKE_SOURCE_DIR}/packaging)

# The app icon is generated art (App/icon, drawn by tools/assets/art/ui.py):
# the SVG for scalable/, rasterised the way the game draws for the fixed sizes.
set(TZ_ICON_SVG ${TZ_RESOURCE_DIR}/App/icon.svg)
set(TZ_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(icons)
foreach(size IN LISTS TZ_ICON_SIZES)
  set(png ${pkg}/icons/${size}x${size}/apps/toothyzoo.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${pkg}/icons/${size}x${size}/apps
    COMMAND svg2png ${TZ_ICON_SVG} ${png} ${size} ${size}
    DEPENDS svg2png ${TZ_ICON_SVG}
    VERBATIM)
  list(APPEND icons ${png})
endforeach()

# Section 6: games. The options come from --help, the rest from toothyzoo.h2m.
set(manual ${pkg}/toothyzoo.6)
add_custom_command(OUTPUT ${manual}.gz
  COMMAND ${HELP2MAN} --no-info --section=6 --version-string=${PROJECT_VERSION}
          "--name=dentist game for young children" --include=${pkg_sources}/toothyzoo.h2m
          --output=${manual}
          $<TARGET_FILE:toothyzoo>
  COMMAND gzip -9nf ${manual}
  DEPENDS toothyzoo ${pkg_sources}/toothyzoo.h2m
  VERBATIM)

# Debian wants the changelog and the copyright in the package's doc folder
# (gzip -n keeps the changelog free of timestamps).
configure_file(${pkg_sources}/copyright ${pkg}/copyright @ONLY)
configure_file(${pkg_sources}/changelog ${pkg}/changelog @ONLY)
add_custom_command(OUTPUT ${pkg}/changelog.gz
  COMMAND gzip -9nkf ${pkg}/changelog
  DEPENDS ${pkg}/changelog
  VERBATIM)

add_custom_target(package_files ALL DEPENDS ${icons} ${manual}.gz ${pkg}/changelog.gz)

install(TARGETS toothyzoo RUNTIME DESTINATION ${TZ_INSTALL_BINARY_DIR})
install(DIRECTORY ${TZ_RESOURCE_DIR}/ DESTINATION ${TZ_INSTALL_RESOURCE_DIR} PATTERN .manifest.json EXCLUDE)
install(FILES ${pkg_sources}/toothyzoo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TZ_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME toothyzoo.svg)
install(DIRECTORY ${pkg}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${manual}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${pkg}/copyright ${pkg}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/toothyzoo)

# Installing builds nothing by itself: scripts/package builds what the package
# holds, and the package test reuses the normal build as it stands.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

file(READ ${pkg_sources}/description.txt TZ_PACKAGE_DESCRIPTION)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME toothyzoo)
set(CPACK_PACKAGE_VENDOR "The Toothy Zoo developers")
set(CPACK_PACKAGE_CONTACT ${TZ_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dentist game for young children, with animal patients")
set(CPACK_PACKAGE_DESCRIPTION ${TZ_PACKAGE_DESCRIPTION})
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Library packages from what the binary links (dpkg-shlibdeps); the font is
# read from the system's DejaVu folder at run time, so it is named by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
