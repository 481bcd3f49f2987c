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

  UI_CONTROL(GroupBox, GroupBox1, *this);
  UI_CONTROL(Label, Label1, GroupBox1);
  UI_CONTROL(Label, Label2, GroupBox1);
  UI_CONTROL(Label, Label3, GroupBox1);
  UI_CONTROL(Label, Label4, GroupBox1);
  UI_CONTROL(Label, Label5, GroupBox1);
  UI_CONTROL(Label, Label6, GroupBox1);
  UI_CONTROL(Label, Label7, GroupBox1);
  UI_CONTROL(Label, Label8, GroupBox1);
  ui::Timer Timer1{*this, "Timer1", 60, false};

 private:
  void setUp();
  void Timer1Timer();
  std::array<ui::Label*, 8> labels();

  core::GameState& state_;
};

}  // namespace game
