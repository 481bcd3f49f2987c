# Where `cmake --install` puts the game under its prefix. The program finds its data and its
# sound module from its own folder by the same relative paths, so one build serves any prefix.
# The defaults are the usual bin/, lib/ and share/; a distribution's game layout sets all three
# (Debian's: games, lib/games/tylvaren and share/games/tylvaren).
set(TYLVAREN_INSTALL_BINDIR bin CACHE STRING "Folder of the program under the prefix")
set(TYLVAREN_INSTALL_MODULEDIR lib/tylvaren CACHE STRING "Folder of the sound module under the prefix")
set(TYLVAREN_INSTALL_DATADIR share/tylvaren CACHE STRING
    "Folder of the tunes, effects, pictures and fonts under the prefix")

file(RELATIVE_PATH TYLVAREN_MODULE_FROM_BIN /${TYLVAREN_INSTALL_BINDIR} /${TYLVAREN_INSTALL_MODULEDIR})
file(RELATIVE_PATH TYLVAREN_DATA_FROM_BIN /${TYLVAREN_INSTALL_BINDIR} /${TYLVAREN_INSTALL_DATADIR})
target_compile_definitions(tylvaren_game PUBLIC
  TYLVAREN_MODULE_FROM_BIN="${TYLVAREN_MODULE_FROM_BIN}" TYLVAREN_DATA_FROM_BIN="${TYLVAREN_DATA_FROM_BIN}")
