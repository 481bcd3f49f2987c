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

  ui::Panel Panel1{*this, "Panel1"};
  ui::Image Image1{Panel1, "Image1"};
  ui::Label Label1{Panel1, "Label1"};
  ui::Label Label2{Panel1, "Label2"};
  ui::Label Label3{Panel1, "Label3"};
  ui::Label Label4{Panel1, "Label4"};
  ui::Label Label5{Panel1, "Label5"};
  ui::Button Button1{*this, "Button1"};
  ui::Button Button2{*this, "Button2"};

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
