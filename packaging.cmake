# What a lab machine gets besides the programs: the pages built by `make web`, a menu entry for each program with
# its icon, and the manual pages (camprofile's written from its own --help at build time). Then the Debian package
# built by `make package`: camcurves_VERSION_ARCH.deb, dependencies found by dpkg-shlibdeps and listed below.
set(CAMCURVES_WEB_DIR "${CMAKE_SOURCE_DIR}/build-web" CACHE PATH "the built pages (make web) to install")

set(camprofile_page "${CMAKE_BINARY_DIR}/camprofile.1")
add_custom_command(OUTPUT "${camprofile_page}"
                   COMMAND "${CMAKE_COMMAND}" -DPROGRAM=$<TARGET_FILE:camprofile> "-DOUTPUT=${camprofile_page}"
                           -DVERSION=${PROJECT_VERSION} -P "${CMAKE_SOURCE_DIR}/packaging/help_to_man.cmake"
                   DEPENDS camprofile "${CMAKE_SOURCE_DIR}/packaging/help_to_man.cmake" VERBATIM)
add_custom_target(man_pages ALL DEPENDS "${camprofile_page}")
install(FILES "${camprofile_page}" packaging/camcurves.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The interactive program's page in Japanese, the language of its dialogue (man finds it under LANG=ja_JP.UTF-8).
install(FILES packaging/ja/camcurves.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man1)
install(FILES packaging/camcurves.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/camcurves.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The designer's entry opens its page where this installation puts it, which only the installation knows (make
# install's PREFIX, the package's /usr); configured here once too, for the test that validates it.
set(designer_entry "${CMAKE_BINARY_DIR}/camcurves-designer.desktop")
set(CAMCURVES_DESIGNER_PAGE "${CMAKE_INSTALL_FULL_DATADIR}/camcurves/web/designer.html")
configure_file(packaging/camcurves-designer.desktop.in "${designer_entry}" @ONLY)
install(CODE "
  if(NOT EXISTS \"${CAMCURVES_WEB_DIR}/designer.html\")
    message(FATAL_ERROR \"${CAMCURVES_WEB_DIR}/ holds no built pages: run make web first\")
  endif()
  set(CAMCURVES_DESIGNER_PAGE \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/camcurves/web/designer.html\")
  configure_file(\"${CMAKE_SOURCE_DIR}/packaging/camcurves-designer.desktop.in\" \"${designer_entry}\" @ONLY)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\" TYPE FILE
       FILES \"${designer_entry}\")
")
install(DIRECTORY "${CAMCURVES_WEB_DIR}/" DESTINATION ${CMAKE_INSTALL_DATADIR}/camcurves/web)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME camcurves)
set(CPACK_PACKAGE_VENDOR "camcurves maintainers")
set(CPACK_PACKAGE_CONTACT "camcurves maintainers <maintainers@users.noreply.c-seed-c18422b6.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching tools for cam motion laws and disk cams")
set(CPACK_PACKAGE_DESCRIPTION "camcurves shows eight normalized cam motion laws as charts of displacement,
velocity and acceleration, and turns a disk cam with a knife-edge follower through
the rise, in one OpenGL window with a console dialogue in Japanese. camprofile gives
the numbers behind the pictures (jerk, characteristic values, tables, SVG plots) and
a real cam from a law: pressure angle, curvature and its profile as DXF or SVG.
Both pages (the interactive program and the cam designer in a browser) are installed
too, with menu entries in English and Japanese and manual pages.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The designer's entry opens its page with xdg-open; man reads the manual pages; any browser shows the pages.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "man-db")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "firefox-esr | chromium | www-browser")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
