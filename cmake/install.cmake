# `cmake --install BUILD --prefix P`: the program, its sound module, and its media, pictures and
# fonts where cmake/layout.cmake says (P/bin, P/lib/tylvaren, P/share/tylvaren by default), and
# the desktop entry, icons, AppStream metainfo and manual page where a Linux desktop finds them.
install(TARGETS tylvaren RUNTIME DESTINATION ${TYLVAREN_INSTALL_BINDIR})
if(TARGET tylvaren_sound)
  install(TARGETS tylvaren_sound LIBRARY DESTINATION ${TYLVAREN_INSTALL_MODULEDIR})
  install(FILES ${TYLVAREN_MEDIA_OUTPUTS} DESTINATION ${TYLVAREN_INSTALL_DATADIR})
endif()
install(DIRECTORY ${CMAKE_BINARY_DIR}/pictures DESTINATION ${TYLVAREN_INSTALL_DATADIR})
if(TYLVAREN_BUNDLE_FONTS)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/fonts DESTINATION ${TYLVAREN_INSTALL_DATADIR})
endif()
# The manual page names the folders of this layout under this prefix.
cmake_path(ABSOLUTE_PATH TYLVAREN_INSTALL_DATADIR BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX}
           OUTPUT_VARIABLE TYLVAREN_DATA_PATH)
cmake_path(ABSOLUTE_PATH TYLVAREN_INSTALL_MODULEDIR BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX}
           OUTPUT_VARIABLE TYLVAREN_MODULE_PATH)
configure_file(${CMAKE_SOURCE_DIR}/docs/tylvaren.6.in ${CMAKE_BINARY_DIR}/tylvaren.6 @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/tylvaren.6 DESTINATION share/man/man6)

install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/${TYLVAREN_APP_ID}.desktop
        DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/${TYLVAREN_APP_ID}.metainfo.xml
        DESTINATION share/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/resources/pictures/icon.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME ${TYLVAREN_APP_ID}.svg)
foreach(size 48 256)
  install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/tylvaren-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${TYLVAREN_APP_ID}.png)
endforeach()
