# `cmake --install BUILD --prefix P`: the program in P/bin, its sound module in P/lib/tylvaren,
# media, pictures and fonts in P/share/tylvaren — where the program looks beside itself — and
# the desktop entry, icons and AppStream metainfo where a Linux desktop finds them.
set(TYLVAREN_SHARE share/tylvaren)

install(TARGETS tylvaren RUNTIME DESTINATION bin)
if(TARGET tylvaren_sound)
  install(TARGETS tylvaren_sound LIBRARY DESTINATION lib/tylvaren)
  install(FILES ${TYLVAREN_MEDIA_OUTPUTS} DESTINATION ${TYLVAREN_SHARE})
endif()
install(DIRECTORY ${CMAKE_BINARY_DIR}/pictures ${CMAKE_BINARY_DIR}/fonts
        DESTINATION ${TYLVAREN_SHARE})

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
