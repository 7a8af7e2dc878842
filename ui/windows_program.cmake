# What Windows shows for vormalon.exe, its icon and its version, and the
# file itself without its symbol table, which the user has no use for.
enable_language(RC)
set(icon ${CMAKE_CURRENT_SOURCE_DIR}/data/vormalon.ico)
configure_file(windows_resources.rc.in windows_resources.rc @ONLY)
target_sources(vormalon PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/windows_resources.rc)
target_link_options(vormalon PRIVATE -s)
