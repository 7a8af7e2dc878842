# SPDX-FileCopyrightText: 2026 Vormalon developers
# SPDX-License-Identifier: GPL-3.0-or-later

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
# The folders in the package are 755 whatever the umask of whoever builds it.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The libraries the program links come from dpkg-shlibdeps, and with Qt's
# GUI library comes its X11 platform plugin; the metric-compatible font is
# loaded at run time, so name it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
# Without Qt's Wayland plugin a Wayland session runs the program through
# XWayland, which still works.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)

# What a Debian package carries beside the program: its copyright, its change
# log, the guide for users that every platform's package carries, and the
# manual page. All but the copyright are compressed as Debian's tools want
# them (the guide is past the 4 kB from which they compress a document),
# with gzip -9 and no name or time stamp, so each build gives the same bytes.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  find_program(GZIP_PROGRAM gzip REQUIRED)
  set(packed_docs)
  foreach(source doc/changelog doc/vormalon.1 ../LEESMIJ.txt)
    cmake_path(GET source FILENAME file)
    set(copy ${CMAKE_CURRENT_BINARY_DIR}/packed/${file})
    add_custom_command(OUTPUT ${copy}.gz
      COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/${source} ${copy}
      COMMAND ${GZIP_PROGRAM} -9 -n -f ${copy}
      DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${source}
      VERBATIM)
    list(APPEND packed_docs ${copy}.gz)
  endforeach()
  add_custom_target(vormalon_packed_docs ALL DEPENDS ${packed_docs})
  install(FILES doc/copyright ${CMAKE_CURRENT_BINARY_DIR}/packed/changelog.gz
    ${CMAKE_CURRENT_BINARY_DIR}/packed/LEESMIJ.txt.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packed/vormalon.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

  # The loader resolves the program's symbols at start, so that the table
  # they go into can be made read-only at once; Qt's libraries are linked
  # the same way, and the program imports only a hundred or so.
  target_link_options(vormalon PRIVATE LINKER:-z,now)
  # CPack strips with a plain strip, which leaves the compiler's version
  # notes in; Debian's own tools take them out too.
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/vormalon\"
        COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endif()
