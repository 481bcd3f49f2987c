// Form14: the animated information box. The box grows, its title is typed, then the text
// shows. A click anywhere closes it.
#pragma once

#include "core/game_state.h"
#include "ui/model/controls.h"
#include "ui/model/form.h"
#include "ui/model/timer.h"

namespace game {

class InfoBox : public ui::Form {
 public:
  InfoBox(ui::Application& app, core::GameState& state);

  ui::GroupBox GroupBox1;
  ui::Label Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8;
  ui::Timer Timer1;

 private:
  void setUp();
  void Timer1Timer();
  std::array<ui::Label*, 8> labels();

  core::GameState& state_;
};

}  // namespace game
