// The main window's main menu and popup menu.
#include "main/main_window.h"

namespace game {

void MainWindow::buildMenus() {
  MainMenu1.add(N1).add(N5).add(N7);
  N1.add(N11).add(N2).add(N3).add(N12).add(N4);
  N5.add(N6).add(N14).add(N15).add(N18).add(Livemode1).add(N17);
  N7.add(N10).add(N9).add(N13).add(N16).add(N8);
  PopupMenu1.add(N19).add(N20).add(N21).add(N22).add(N23).add(N24);

  N6.setChecked(true);
  N14.setChecked(true);
  Livemode1.setChecked(true);
  Livemode1.setVisible(false);

  N11.onClick = [this] { newGame(); };
  N19.onClick = [this] { newGame(); };
  N4.onClick = [this] { close(); };
  N24.onClick = [this] { exitToggle(); };

  setMainMenu(&MainMenu1);
  setPopupMenu(&PopupMenu1);
}

}  // namespace game
