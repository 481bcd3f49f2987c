// Form16: saves and loads the game. It is never shown: it holds the file dialogs, the
// messages of a save or a load, and the redraw of every window after a load.
#pragma once

#include <functional>
#include <string>

#include "core/game_state.h"
#include "main/main_screen.h"
#include "save/save_file.h"
#include "save/save_format.h"
#include "ui/model/form.h"

namespace game {

class SaveLoadWindow : public ui::Form {
 public:
  SaveLoadWindow(ui::Application& app, core::GameState& state, MainScreen& main);

  // Redraws every window from the state after a load; the game wires it, since it alone
  // knows every window.
  std::function<void()> restoreDisplay;
  // Tests put a file system here that fails on purpose.
  void setFileSystem(save::FileSystem& fs) { fs_ = &fs; }

  // The menu commands: the clock stops for the dialog and starts again at the end, except
  // under the game-over panel that a load did not replace.
  void saveCommand();
  void loadCommand();

  void VSave();
  void VLoad();
  void VisualRestore();

  // The folder the next file dialog opens in; empty until a file was chosen (the host then
  // offers the player's documents folder).
  const std::string& lastFolder() const { return lastFolder_; }

 private:
  void refuse(const save::Decoded& why, const std::string& path);

  core::GameState& state_;
  MainScreen& main_;
  save::FileSystem* fs_ = &save::systemFileSystem();
  std::string lastFolder_;
};

// The chosen name with the save file's extension: ".sav" is added unless the name already
// ends in it, in any letter case.
std::string withSaveExtension(const std::string& name);

}  // namespace game
