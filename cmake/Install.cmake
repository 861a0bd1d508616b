# What `cmake --install` puts in place (CMAKE_INSTALL_PREFIX, --prefix and DESTDIR all apply):
#   bin/velkora                                          the program
#   lib/velkora/libvelkora_desktop.so                    its desktop module (under CMAKE_INSTALL_LIBDIR),
#                                                        found from the program's own folder
#   share/applications/org.orvaleth.Velkora.desktop      the menu entry
#   share/icons/hicolor/scalable/apps/org.orvaleth.Velkora.svg
#   share/mime/packages/org.orvaleth.Velkora.xml         the data file's type (*.vkd)
#   share/velkora/examples/                              the example diagrams
# Nothing else: no test, benchmark, fuzzer or build tool.
set(desktop_id org.orvaleth.Velkora)

# The program looks for the module at the place from its folder that was known when it was built.
# An install whose --prefix moves one folder and not the other (an absolute CMAKE_INSTALL_LIBDIR,
# say) would put the module where it is never found: it stops before copying anything.
install(CODE "
  set(velkora_program_folder \"${CMAKE_INSTALL_BINDIR}\")
  set(velkora_module_folder \"${VELKORA_MODULE_INSTALL_DIR}\")
  cmake_path(ABSOLUTE_PATH velkora_program_folder BASE_DIRECTORY \"\${CMAKE_INSTALL_PREFIX}\")
  cmake_path(ABSOLUTE_PATH velkora_module_folder BASE_DIRECTORY \"\${CMAKE_INSTALL_PREFIX}\")
  file(RELATIVE_PATH velkora_module_place \"\${velkora_program_folder}\" \"\${velkora_module_folder}\")
  if(NOT velkora_module_place STREQUAL \"${installed_module_folder}\")
    message(FATAL_ERROR \"velkora would look for its desktop module in \"
      \"\${velkora_program_folder}/${installed_module_folder}, not in \${velkora_module_folder}: \"
      \"configure with this prefix rather than changing it at install\")
  endif()")

install(TARGETS velkora RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(TARGETS velkora_desktop LIBRARY DESTINATION "${VELKORA_MODULE_INSTALL_DIR}")
install(FILES "resources/desktop/${desktop_id}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "resources/desktop/${desktop_id}.svg" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
install(FILES "resources/desktop/${desktop_id}.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages")
install(DIRECTORY examples/ DESTINATION "${CMAKE_INSTALL_DATADIR}/velkora/examples" FILES_MATCHING PATTERN "*.vkd")
