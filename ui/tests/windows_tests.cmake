# The Windows program as it is handed out: one file that imports only
# Windows' own DLLs, with its icon and version, and the real program typed
# at under Wine in an X server of its own.
add_test(NAME windows_imports
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/check_windows_imports ${CMAKE_OBJDUMP} $<TARGET_FILE:vormalon>)
add_test(NAME windows_resources
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/check_windows_resources $<TARGET_FILE:vormalon>
          ${PROJECT_SOURCE_DIR}/ui/data/vormalon.ico ${PROJECT_VERSION} ${PROJECT_DESCRIPTION})
add_test(NAME windows_end_to_end
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/end_to_end_wine ${CMAKE_CROSSCOMPILING_EMULATOR}
          $<TARGET_FILE:vormalon> ${CMAKE_CURRENT_BINARY_DIR}/end-to-end-wine-prefix)
set_tests_properties(windows_end_to_end PROPERTIES TIMEOUT 300)
