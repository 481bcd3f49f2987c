// Form8: the month's budget, paid when the dialog closes.
#pragma once

#include "core/game_state.h"
#include "ui/model/controls.h"
#include "ui/model/form.h"

namespace game {

class MainWindow;

class BudgetDialog : public ui::Form {
 public:
  BudgetDialog(ui::Application& app, core::GameState& state, MainWindow& main);

  ui::Panel Panel1;
  ui::Label Label4, Label3, Label1, Label2, Label5;
  ui::Button Button1;

 private:
  void FormActivate();
  void FormClose();

  core::GameState& state_;
  MainWindow& main_;
};

}  // namespace game
