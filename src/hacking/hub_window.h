// Form10, the hacking hub: the bulletin board, the program exchange, the list of programs and
// the break-in panel, each a sub-panel over the hub's menu.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "core/game_state.h"
#include "core/random.h"
#include "main/main_screen.h"
#include "ui/model/controls.h"
#include "ui/model/form.h"
#include "ui/model/timer.h"

namespace game {

class HubWindow : public ui::Form {
 public:
  HubWindow(ui::Application& app, core::GameState& state, core::Random& random, MainScreen& main);

  // Opens the attack window modally after "Рискнем"; the game wires it, since that window is
  // made after this one. Returns when the attack window has closed.
  std::function<void()> openAttack;

  // The coolness and standing read-outs as the state holds them now. The attack window calls
  // it after every change of `Hack_Cool` or `Hack_Status` while it lies over the hub.
  void showReadouts();

  // Resets the layout to the menu and derives the standing again.
  void Init_Form();

  // Menu (members in painting order: the sub-panels lie over the menu buttons).
  UI_CONTROL(Image, Image1, *this);
  UI_CONTROL(Button, Button1, *this);
  UI_CONTROL(Button, Button8, *this);
  UI_CONTROL(Button, Button2, *this);
  UI_CONTROL(Button, Button3, *this);
  UI_CONTROL(Button, Button4, *this);
  // Message strip.
  UI_CONTROL(Panel, Panel1, *this);
  UI_CONTROL(Label, Label1, Panel1);
  UI_CONTROL(Label, Label2, Panel1);
  // Coolness and standing, shown in every sub-panel.
  UI_CONTROL(Label, Label3, *this);
  UI_CONTROL(Label, Lab_Bonus, *this);
  UI_CONTROL(Label, Label4, *this);
  UI_CONTROL(Label, Lab_Status, *this);
  // Bulletin board.
  UI_CONTROL(Panel, Panel2, *this);
  UI_CONTROL(Label, Lab_Mes1, Panel2);
  UI_CONTROL(Label, Lab_Mes2, Panel2);
  UI_CONTROL(Label, Lab_Mes3, Panel2);
  UI_CONTROL(Label, Lab_Mes4, Panel2);
  UI_CONTROL(Label, Lab_Mes5, Panel2);
  UI_CONTROL(Label, Lab_Mes6, Panel2);
  UI_CONTROL(Button, Button5, *this);
  // Program exchange.
  UI_CONTROL(Panel, Panel4, *this);
  UI_CONTROL(Label, Label5, Panel4);
  UI_CONTROL(Label, Label6, Panel4);
  UI_CONTROL(Label, Label7, Panel4);
  UI_CONTROL(Button, Button6, Panel4);
  UI_CONTROL(Button, Button7, Panel4);
  // The separator across the foot of the board and of the exchange: over both.
  UI_CONTROL(Panel, Panel3, *this);
  // Program list.
  UI_CONTROL(Panel, Panel5, *this);
  UI_CONTROL(ListBox, ListBox1, Panel5);
  // Break-in offer.
  UI_CONTROL(Panel, Panel6, *this);
  UI_CONTROL(Label, Label8, Panel6);
  UI_CONTROL(Label, Label9, Panel6);
  UI_CONTROL(Label, Label10, Panel6);
  UI_CONTROL(Button, Button9, Panel6);
  // Board scroll, and the exchange's reset of the scroll's first step.
  ui::Timer Timer1{*this, "Timer1", 1000, false};
  ui::Timer Timer2{*this, "Timer2", 1000, false};

 private:
  void FormCreate();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void Button6Click();
  void Button7Click() { Button3Click(); }
  void Button8Click();
  void Button9Click();
  void Timer1Timer();
  void Timer2Timer();

  void openSubPanel(ui::Panel& panel, int backLeft);
  void hideMenu();
  void backFromBoard();
  void backFromList(ui::Panel& panel);
  void backFromBreakIn();
  void placeTips();
  void say(std::array<std::string_view, 2> lines);
  std::array<ui::Label*, 6> tipLabels();

  core::GameState& state_;
  core::Random& random_;
  MainScreen& main_;
  // A sub-panel is open: the back button ("Назад") returns to the menu instead of leaving.
  bool inSubPanel_ = false;
};

}  // namespace game
