// Form17: congratulates the player on a new rank; its final form ends the game in victory.
#pragma once

#include "audio/audio.h"
#include "core/game_state.h"
#include "ui/model/controls.h"
#include "ui/model/form.h"

namespace game {

class MainWindow;

class PromotionDialog : public ui::Form {
 public:
  PromotionDialog(ui::Application& app, core::GameState& state, audio::Audio& audio,
                  MainWindow& main);

  // Other windows recognise the final form by its second line.
  bool finalForm() const { return Label2.text() == "Вы достигли секретного"; }
  // The two looks of the dialog, for a load that calls for one of them.
  void showNormalForm();
  void showFinalForm();

  ui::Panel Panel1;
  ui::Image Image1;
  ui::Label Label1, Label2, Label3, Label4, Label5;
  ui::Button Button1, Button2;

 private:
  void FormActivate();

  core::GameState& state_;
  audio::Audio& audio_;
  MainWindow& main_;
};

}  // namespace game
