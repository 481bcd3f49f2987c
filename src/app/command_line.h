// The program's own options: recording a game as it is played, and playing a recording again
// headless. Everything else on the command line is left to Qt.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  std::string record;       // --record FILE, or TYLVAREN_RECORD=FILE
  std::string replay;       // --replay FILE
  std::string saveTo;       // --save-to FILE.sav
  std::string files;        // --files DIR
  std::vector<char*> rest;  // the arguments for Qt, the program's name first
  std::string error;        // a misused option
};

Options parseOptions(int argc, char** argv, const char* recordFromEnvironment);

// Plays the replay headless and prints the final game's 101 save lines (or writes them with
// --save-to); returns the program's exit status.
int runReplay(const Options& options);

}  // namespace app
