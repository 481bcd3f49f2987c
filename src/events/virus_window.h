// Form9, the virus attack: raised by the clock, it asks whether to kill the virus or let it
// be, shows what happened and closes by itself a few seconds later.
#pragma once

#include <functional>

#include "core/game_state.h"
#include "core/random.h"
#include "events/virus_rules.h"
#include "main/main_screen.h"
#include "ui/model/controls.h"
#include "ui/model/form.h"
#include "ui/model/timer.h"

namespace game {

class VirusWindow : public ui::Form {
 public:
  VirusWindow(ui::Application& app, core::GameState& state, core::Random& random, MainScreen& main);

  // The virus took the player's own BBS: the BBS window shows the look of a game without one.
  std::function<void()> bbsDestroyed;

  UI_CONTROL(Panel, Panel1, *this);
  UI_CONTROL(Label, Label1, Panel1);
  UI_CONTROL(Label, Label2, Panel1);
  UI_CONTROL(Label, Label3, Panel1);
  UI_CONTROL(Button, Button2, Panel1);
  UI_CONTROL(Button, Button1, Panel1);
  // Runs for the whole program run, shown or not: the caption blinks even unseen.
  ui::Timer Timer1{*this, "Timer1", 700, true};

 private:
  void FormShow();
  void Button1Click();
  void Button2Click();
  void Timer1Timer();
  void FormClick();
  void FormClose();
  void enableChoice(bool enabled);
  // The look of a dialog waiting for its next attack.
  void resetLook();

  core::GameState& state_;
  core::Random& random_;
  MainScreen& main_;
  // What the labels and the caption show: the caption lit or dark, the virus killed, and the
  // dialog closed by its own closing step rather than by the player.
  std::string_view blink_ = events::virus::kCaption;
  bool killed_ = false;
  bool regularClose_ = false;
};

}  // namespace game
