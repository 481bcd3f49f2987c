# The monkey: the game in real windows, fed seeded random input through the X server.
if(TYLVAREN_QT AND TARGET tylvaren_play)
  find_package(X11)
  if(X11_FOUND AND X11_XTest_FOUND)
    add_executable(tylvaren_monkey ${CMAKE_SOURCE_DIR}/tools/monkey.cpp
                                   ${CMAKE_SOURCE_DIR}/tools/monkey_x11.cpp)
    target_compile_options(tylvaren_monkey PRIVATE ${TYLVAREN_WARNINGS})
    # The played game's saves it loads from the menu.
    target_compile_definitions(tylvaren_monkey PRIVATE
                               TYLVAREN_PLAYED_SAVES="${CMAKE_SOURCE_DIR}/tests/scenario")
    target_include_directories(tylvaren_monkey PRIVATE ${X11_INCLUDE_DIR})
    target_link_libraries(tylvaren_monkey PRIVATE tylvaren_qt_host tylvaren_play ${X11_LIBRARIES}
                                                  ${X11_XTest_LIB})
    add_executable(tylvaren_keys ${CMAKE_SOURCE_DIR}/tools/monkey_keys.cpp
                                 ${CMAKE_SOURCE_DIR}/tools/monkey_x11.cpp)
    target_compile_options(tylvaren_keys PRIVATE ${TYLVAREN_WARNINGS})
    target_include_directories(tylvaren_keys PRIVATE ${X11_INCLUDE_DIR})
    target_link_libraries(tylvaren_keys PRIVATE ${X11_LIBRARIES} ${X11_XTest_LIB})
  else()
    message(STATUS "XTest not found: the monkey is not built")
  endif()
endif()
