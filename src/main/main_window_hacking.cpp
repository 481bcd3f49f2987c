// What the hacker attack changes on the main window beyond its plain read-outs.
#include "main/main_window.h"

namespace game {

void MainWindow::showPromotion() {
  if (hooks.showPromotionDialog) hooks.showPromotionDialog();
  showStatusCaption();
}

void MainWindow::showHackerAntivirus() {
  Lab_Anti_Virus.setLeft(120);
  show(Readout::AntiVirus);
}

}  // namespace game
