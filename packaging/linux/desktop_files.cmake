# SPDX-FileCopyrightText: 2026 Vormalon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The program and what a desktop needs to list and show it, in the usual
# folders under the install prefix.
set(VORMALON_APP_ID nl.vormalon.Vormalon)

install(TARGETS vormalon RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/${VORMALON_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/${VORMALON_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/vormalon.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${VORMALON_APP_ID}.svg)
foreach(size 16 32 48 128)
  install(FILES data/vormalon-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${VORMALON_APP_ID}.png)
endforeach()
