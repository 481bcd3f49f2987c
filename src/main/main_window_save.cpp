// What saving and loading ask of the main window.
#include "main/main_window.h"

namespace game {

core::MenuMarks MainWindow::menuMarks() const {
  return {N6.checked(), N14.checked(), N17.checked(), N15.caption()};
}

void MainWindow::setMenuMarks(const core::MenuMarks& marks) {
  N6.setChecked(marks.music);
  N14.setChecked(marks.sounds);
  N17.setChecked(marks.autoBudget);
  N15.setCaption(marks.tune);
}

// The message of a save has two lines of its own; the file it went to is told over them.
void MainWindow::showSavedFile(const std::string& path) {
  const std::string hint = path.empty() ? "" : "Игра записана в файл:\n" + path;
  for (ui::Control* c : {static_cast<ui::Control*>(&Panel8), static_cast<ui::Control*>(&Lab_Mes1),
                         static_cast<ui::Control*>(&Lab_Mes2)})
    c->setHint(hint);
}

void MainWindow::showNameCaption() {
  setCaption(state_.Your_Name == "Анонимный" ? std::string("Анонимный байтолов")
                                             : "Байтолов " + state_.Your_Name);
}

void MainWindow::placeReadout(Readout r, int left) {
  readoutLabel(r).setLeft(left);
}

// A loaded game is a game in play: the panel of the lost one goes, the menu and the exit
// button work again.
void MainWindow::leaveEnding() {
  if (!gameOver()) return;
  Panel19.setVisible(false);
  Panel5.setEnabled(true);
  Panel15.setEnabled(true);
  Panel16.setEnabled(true);
}

}  // namespace game
