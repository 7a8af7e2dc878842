# `cpack -G DEB` in the build folder packs what `cmake --install` installs.
set(CPACK_PACKAGE_NAME vormalon)
set(CPACK_PACKAGE_VENDOR "Vormalon")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_CONTACT "Vormalon developers <vormalon@example.org>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Tells how many millilitres of HCl stock, H2O2 stock and water to pour\n together for an etching bath of a wanted volume and strength.")
set(CPACK_STRIP_FILES ON)
# The libraries the program links come from dpkg-shlibdeps; the X11 platform
# plugin and the metric-compatible font are loaded at run time, so name them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
# Without Qt's Wayland plugin a Wayland session runs the program through
# XWayland, which still works.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
