# Install rules and the Debian package (cpack -G DEB).
# The program goes to bin/, its data to share/forecourt (found from the program's own folder
# as ../share/forecourt, see src/app/DataRoot.h), with a desktop entry and an icon. Fonts are
# not copied: the package depends on Debian's font packages, which put them under
# /usr/share/fonts where the game looks.
include(GNUInstallDirs)

install(TARGETS forecourt RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION share/forecourt)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/forecourt.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/forecourt.svg
        DESTINATION share/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME forecourt)
set(CPACK_PACKAGE_VENDOR "Forecourt")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Roadside filling station simulation game")
set(CPACK_PACKAGE_DESCRIPTION
    "Steer the attendant with a joystick, serve the customer cars at the pumps, chargers, lift and car wash, collect their coins and open the station's new areas. Also runs headless (--headless) with an autopilot.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Forecourt developers <forecourt@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Shared-library dependencies come from dpkg-shlibdeps; the fonts are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-hosny-amiri")
include(CPack)
