// Form11, "Хакерская атака": the modem dials, connects, and the active target's script runs
// while the player picks and runs hacker programs; "Смыться" leaves, maybe with a promotion.
#pragma once

#include <array>
#include <functional>

#include "core/game_state.h"
#include "hacking/targets.h"
#include "main/main_screen.h"
#include "ui/model/controls.h"
#include "ui/model/form.h"
#include "ui/model/timer.h"

namespace game {

class AttackWindow : public ui::Form {
 public:
  AttackWindow(ui::Application& app, core::GameState& state, MainScreen& main);

  // Prepares one attack; every opening runs it.
  void Init_Form11();

  // The hub's coolness and standing read-outs stay on screen under this window; the game
  // points this at the hub so that they follow every change.
  std::function<void()> hubReadoutsChanged;
  // A virus wiped the installed system: the software window offers it for installing again.
  std::function<void()> systemWiped;

  // The screen: the modem's lines, the password prompt and the script's lines.
  UI_CONTROL(Panel, Panel1, *this);
  UI_CONTROL(Label, Label10, Panel1);
  UI_CONTROL(Label, Label1, Panel1);
  UI_CONTROL(Label, Label2, Panel1);
  UI_CONTROL(Label, Label3, Panel1);
  UI_CONTROL(Edit, Memo1, Panel1);
  UI_CONTROL(Label, Label4, Panel1);
  UI_CONTROL(Label, Label5, Panel1);
  UI_CONTROL(Label, Label6, Panel1);
  UI_CONTROL(Label, Label7, Panel1);
  UI_CONTROL(Label, Label8, Panel1);
  UI_CONTROL(Label, Label9, Panel1);
  UI_CONTROL(Gauge, Gauge1, Panel1);
  UI_CONTROL(Button, Key1, Panel1);
  UI_CONTROL(Button, Key2, Panel1);
  UI_CONTROL(Button, Key3, Panel1);
  // The control bar: program browser, leave button and the target's name or result.
  UI_CONTROL(Panel, Panel3, *this);
  UI_CONTROL(Button, Button3, Panel3);
  UI_CONTROL(Button, Button2, Panel3);
  UI_CONTROL(Button, Button4, Panel3);
  UI_CONTROL(Button, Button1, Panel3);
  UI_CONTROL(Panel, Panel2, Panel3);

  ui::Timer Timer2{*this, "Timer2", 1000, false};  // dial-up
  ui::Timer Timer1{*this, "Timer1", 1000, false};  // the script

 private:
  ui::Label& line(int label);
  std::array<ui::Button*, 3> keys() { return {&Key1, &Key2, &Key3}; }
  void Timer2Timer();
  void Timer1Timer();
  void showTick(const hacking::ScriptTick& tick);
  void offerKeys(const hacking::Keys& offer);
  void ended(const hacking::ScriptTick& tick);
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void browsed();
  void Memo1Enter();
  void Button1Click();
  bool FormCloseQuery();

  core::GameState& state_;
  MainScreen& main_;
  hacking::Download download_;
};

}  // namespace game
