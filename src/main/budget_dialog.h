// Form8: the month's budget, paid when the dialog closes.
#pragma once

#include "core/game_state.h"
#include "main/main_screen.h"
#include "ui/model/controls.h"
#include "ui/model/form.h"

namespace game {

class BudgetDialog : public ui::Form {
 public:
  BudgetDialog(ui::Application& app, core::GameState& state, MainScreen& main);

  // Panel1 comes before its labels because members are built in declaration order and each label
  // names it as its parent.
  UI_CONTROL(Panel, Panel1, *this);
  UI_CONTROL(Label, Label4, Panel1);
  UI_CONTROL(Label, Label3, Panel1);
  UI_CONTROL(Label, Label1, Panel1);
  UI_CONTROL(Label, Label2, Panel1);
  UI_CONTROL(Label, Label5, Panel1);
  UI_CONTROL(Button, Button1, *this);

 private:
  void FormActivate();
  void FormClose();

  // Both are references the dialog does not own, so the state and the main window must outlive it.
  core::GameState& state_;
  MainScreen& main_;
};

}  // namespace game
