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
  ui::Image Image1{*this, "Image1"};
  ui::Button Button1{*this, "Button1"};
  ui::Button Button8{*this, "Button8"};
  ui::Button Button2{*this, "Button2"};
  ui::Button Button3{*this, "Button3"};
  ui::Button Button4{*this, "Button4"};
  // Message strip.
  ui::Panel Panel1{*this, "Panel1"};
  ui::Label Label1{Panel1, "Label1"};
  ui::Label Label2{Panel1, "Label2"};
  // Coolness and standing, shown in every sub-panel.
  ui::Label Label3{*this, "Label3"};
  ui::Label Lab_Bonus{*this, "Lab_Bonus"};
  ui::Label Label4{*this, "Label4"};
  ui::Label Lab_Status{*this, "Lab_Status"};
  // Bulletin board.
  ui::Panel Panel2{*this, "Panel2"};
  ui::Label Lab_Mes1{Panel2, "Lab_Mes1"};
  ui::Label Lab_Mes2{Panel2, "Lab_Mes2"};
  ui::Label Lab_Mes3{Panel2, "Lab_Mes3"};
  ui::Label Lab_Mes4{Panel2, "Lab_Mes4"};
  ui::Label Lab_Mes5{Panel2, "Lab_Mes5"};
  ui::Label Lab_Mes6{Panel2, "Lab_Mes6"};
  ui::Button Button5{*this, "Button5"};
  // Program exchange.
  ui::Panel Panel4{*this, "Panel4"};
  ui::Label Label5{Panel4, "Label5"};
  ui::Label Label6{Panel4, "Label6"};
  ui::Label Label7{Panel4, "Label7"};
  ui::Button Button6{Panel4, "Button6"};
  ui::Button Button7{Panel4, "Button7"};
  // The separator across the foot of the board and of the exchange: over both.
  ui::Panel Panel3{*this, "Panel3"};
  // Program list.
  ui::Panel Panel5{*this, "Panel5"};
  ui::ListBox ListBox1{Panel5, "ListBox1"};
  // Break-in offer.
  ui::Panel Panel6{*this, "Panel6"};
  ui::Label Label8{Panel6, "Label8"};
  ui::Label Label9{Panel6, "Label9"};
  ui::Label Label10{Panel6, "Label10"};
  ui::Button Button9{Panel6, "Button9"};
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
