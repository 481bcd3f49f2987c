// Form6, the jobs window: five jobs by rank, taken in the first half of a month.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "core/game_state.h"
#include "main/main_screen.h"
#include "ui/model/controls.h"
#include "ui/model/form.h"
#include "ui/model/timer.h"
#include "work/jobs_rules.h"

namespace game {

class JobsWindow : public ui::Form {
 public:
  JobsWindow(ui::Application& app, core::GameState& state, MainScreen& main);

  // The button of the job with this index in the job table.
  ui::Button& jobButton(std::size_t index);
  // After a load: the job buttons the rank opens, and no others.
  void restoreAfterLoad();

  UI_CONTROL(Panel, Panel1, *this);
  UI_CONTROL(Image, Image1, Panel1);
  UI_CONTROL(Label, Label2, *this);
  UI_CONTROL(Label, Label3, *this);
  UI_CONTROL(Label, Label4, *this);
  UI_CONTROL(Button, Button1, *this);
  UI_CONTROL(Button, Button2, *this);
  UI_CONTROL(Button, Button3, *this);
  UI_CONTROL(Button, Button4, *this);
  UI_CONTROL(Button, Button5, *this);
  UI_CONTROL(Button, Button6, *this);
  // Runs for the whole program run, shown or not.
  ui::Timer Timer1{*this, "Timer1", 700, true};

 private:
  // The caption blinks between the plain one and the job's, the window keeping which it shows.
  void showCaption(std::string text);
  void FormActivate();
  void Timer1Timer();
  void Button2Click() { takeJob(0); }
  void Button3Click() { takeJob(1); }
  void Button4Click() { takeJob(2); }
  void Button5Click() { takeJob(3); }
  void Button6Click() { takeJob(4); }
  void takeJob(std::size_t index);
  std::array<ui::Label*, 3> adviceLabels() { return {&Label2, &Label3, &Label4}; }

  core::GameState& state_;
  MainScreen& main_;
  std::string caption_{work::jobs::kCaption};
};

}  // namespace game
