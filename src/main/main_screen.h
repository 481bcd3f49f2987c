// MainScreen: what the other windows may ask of the main window. They say what changed and the
// main window decides how it reads; its controls stay its own.
#pragma once

#include <string>
#include <string_view>

#include "core/menu_marks.h"

namespace game {

// The read-outs of the main window that other windows change.
enum class Readout {
  Money,
  Points,
  Status,
  Mood,
  Work,
  Computer,
  Memory,
  HDD,
  Modem,
  CD_ROM,
  SB,
  System,
  AntiVirus,
  Language,
  BBS,
  Soft
};

class MainScreen {
 public:
  // Shows one read-out as the state has it now ...
  virtual void show(Readout r) = 0;
  // ... or in the short form a screen's own rules give (a system's, a job's read-out).
  virtual void show(Readout r, std::string_view text) = 0;
  virtual void postMessage(std::string_view line1, std::string_view line2) = 0;

  // Stops the game clock while a dialog that stops it is up; `resumeClock` starts it again,
  // unless the game is lost.
  virtual void pauseClock() = 0;
  virtual void resumeClock() = 0;

  // Plays a sound effect unless the player turned the sounds off; `clickSound` is the click
  // of the menus and buttons on its own channel.
  virtual void playEffect(std::string_view effect) = 0;
  virtual void clickSound() = 0;

  // A promotion outside the clock: the promotion dialog, then the caption with the new rank.
  virtual void showPromotion() = 0;
  // The hacker's own antivirus: "Хакерский" in its read-out, which stands further left.
  virtual void showHackerAntivirus() = 0;

  // The menu settings a saved game carries.
  virtual core::MenuMarks menuMarks() const = 0;
  virtual void setMenuMarks(const core::MenuMarks& marks) = 0;
  // A loaded game is in play: the game-over panel of a lost one goes.
  virtual void leaveEnding() = 0;
  // The file a save just went to, told with the save's message; empty clears it.
  virtual void showSavedFile(const std::string& path) = 0;
  // Ends the program, as the main window's own way out does.
  virtual void quit() = 0;

 protected:
  ~MainScreen() = default;
};

}  // namespace game
