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

  core::GameState& state_;
  audio::Audio& audio_;
  MainWindow& main_;
};

}  // namespace game
