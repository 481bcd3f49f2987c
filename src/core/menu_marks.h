// The main window's menu settings that travel in a saved game: three check marks and the tune
// item's caption. They are read back as they stand, apart from the fields they mirror.
#pragma once

#include <string>

namespace core {

struct MenuMarks {
  bool music = true;
  bool sounds = true;
  bool autoBudget = false;
  std::string tune = "Музон №1";
};

}  // namespace core
