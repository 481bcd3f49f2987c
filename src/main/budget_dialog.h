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

  ui::Panel Panel1{*this, "Panel1"};
  ui::Label Label4{Panel1, "Label4"};
  ui::Label Label3{Panel1, "Label3"};
  ui::Label Label1{Panel1, "Label1"};
  ui::Label Label2{Panel1, "Label2"};
  ui::Label Label5{Panel1, "Label5"};
  ui::Button Button1{*this, "Button1"};

 private:
  void FormActivate();
  void FormClose();

  core::GameState& state_;
  MainScreen& main_;
};

}  // namespace game
