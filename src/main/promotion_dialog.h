// Form17: congratulates the player on a new rank; its final form ends the game in victory.
#pragma once

#include "core/game_state.h"
#include "main/main_screen.h"
#include "ui/model/controls.h"
#include "ui/model/form.h"

namespace game {

class PromotionDialog : public ui::Form {
 public:
  PromotionDialog(ui::Application& app, core::GameState& state, MainScreen& main);

  // The clock promotes no further once the dialog wears its final form.
  bool finalForm() const { return finalForm_; }
  // After a load: the look the loaded rank calls for. A "Хакер" short of 200 points matches
  // neither look, and the dialog keeps the one it has.
  void restoreAfterLoad();

  UI_CONTROL(Panel, Panel1, *this);
  UI_CONTROL(Image, Image1, Panel1);
  UI_CONTROL(Label, Label1, Panel1);
  UI_CONTROL(Label, Label2, Panel1);
  UI_CONTROL(Label, Label3, Panel1);
  UI_CONTROL(Label, Label4, Panel1);
  UI_CONTROL(Label, Label5, Panel1);
  UI_CONTROL(Button, Button1, *this);
  UI_CONTROL(Button, Button2, *this);

 private:
  void FormActivate();
  // The two looks of the dialog.
  void showNormalForm();
  void showFinalForm();

  core::GameState& state_;
  MainScreen& main_;
  bool finalForm_ = false;
};

}  // namespace game
