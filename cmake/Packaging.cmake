# The Debian package, built by `cpack -G DEB` in a configured build tree (scripts/package).
# It holds what `cmake --install` installs under /usr: the two programs, the installation
# folder share/tabulix, and the desktop entry, icon, metainfo and file type.
# Installing (and so packaging) takes the programs as built, without building every target of
# the tree first: scripts/package builds the two programs, the tests build everything.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tabulix)
set(CPACK_PACKAGE_VENDOR "Kestrelworks")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design small calculation forms whose answers follow their inputs")
set(CPACK_PACKAGE_DESCRIPTION
    "Tabulix lays out calculation forms (schemes) of input boxes, answer boxes and labels on a canvas; every answer carries a formula over the inputs and follows them as they change. The package also holds tabulix-cli, which evaluates expressions and solves, dumps and writes scheme files without a window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kestrelworks <${TABULIX_APP_OWNER}@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/${TABULIX_APP_OWNER}/tabulix")
# The Qt libraries (and everything else the binaries link) come from dpkg-shlibdeps; the fonts
# the boxes ask for and the opener of web addresses are not linked and are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core, xdg-utils")
# Qt's Wayland platform plugin is no linked library either: without it the program runs through
# XWayland on a Wayland desktop, with it natively.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
