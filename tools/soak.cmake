# The random player and the soak that plays game after game with it on the virtual host. The
# player and the checks of the game record live with the tests' support code, which the tests
# compile on their own as well.
add_library(tylvaren_play STATIC
  ${CMAKE_SOURCE_DIR}/tests/support/invariants.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/random_player.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/soak.cpp)
target_include_directories(tylvaren_play PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_compile_options(tylvaren_play PRIVATE ${TYLVAREN_WARNINGS})
target_link_libraries(tylvaren_play PUBLIC tylvaren_game)

add_executable(tylvaren_soak ${CMAKE_SOURCE_DIR}/tools/soak.cpp)
target_compile_options(tylvaren_soak PRIVATE ${TYLVAREN_WARNINGS})
target_link_libraries(tylvaren_soak PRIVATE tylvaren_play)
