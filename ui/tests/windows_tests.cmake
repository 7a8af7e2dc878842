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

# The same presses as a Dutch user's, where "," is the decimal mark: Wine
# takes the Windows locale from the host's, built into the build folder.
# Qt leaves the C library's locale at "C" on Windows.
set(dutch_locales ${CMAKE_CURRENT_BINARY_DIR}/locales)
file(MAKE_DIRECTORY ${dutch_locales})
add_test(NAME window_dutch_locale_build
  COMMAND localedef --no-archive -i nl_NL -f UTF-8 ${dutch_locales}/nl_NL.UTF-8)
set_tests_properties(window_dutch_locale_build PROPERTIES FIXTURES_SETUP dutch_locale)
add_test(NAME window_dutch_locale COMMAND window_tests decimalMarkOfTheLocale press)
# Wine keeps the user's locale in the prefix's registry, which a program
# started in another locale rewrites: no other test may start meanwhile.
set_tests_properties(window_dutch_locale PROPERTIES
  FIXTURES_REQUIRED dutch_locale
  RUN_SERIAL TRUE
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LOCPATH=${dutch_locales};LANG=nl_NL.UTF-8;LC_ALL=;VORMALON_TEST_DECIMAL_MARK=,;VORMALON_TEST_C_DECIMAL_MARK=.")
