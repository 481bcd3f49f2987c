// Form5, the entertainment window: a visit to friends, a sauna, and the arcade game played in a
// field that covers the pastime buttons while it runs.
#pragma once

#include "core/game_state.h"
#include "core/random.h"
#include "leisure/arcade_rules.h"
#include "leisure/leisure_rules.h"
#include "main/main_screen.h"
#include "ui/model/controls.h"
#include "ui/model/form.h"
#include "ui/model/timer.h"

namespace game {

class LeisureWindow : public ui::Form {
 public:
  LeisureWindow(ui::Application& app, core::GameState& state, core::Random& random,
                MainScreen& main);

  bool playing() const { return Timer2.enabled(); }

  UI_CONTROL(Button, Button1, *this);
  UI_CONTROL(Button, Button2, *this);
  UI_CONTROL(Button, Button3, *this);
  UI_CONTROL(Button, Button4, *this);
  UI_CONTROL(Label, Label3, *this);
  UI_CONTROL(Label, Label1, *this);
  UI_CONTROL(Label, Label2, *this);
  UI_CONTROL(Image, Image1, *this);
  // The arcade field, over the pastime buttons while a game runs.
  UI_CONTROL(Panel, Panel1, *this);
  UI_CONTROL(Panel, Panel3, Panel1);
  UI_CONTROL(Panel, Panel2, Panel1);
  UI_CONTROL(Label, Label4, Panel1);

  ui::Timer Timer1{*this, "Timer1", 1000, false};  // the mood line
  ui::Timer Timer2{*this, "Timer2", 1000, false};  // the arcade

 private:
  void FormCreate();
  void FormActivate();
  void FormClose();
  void Timer1Timer();
  void Button1Click() { pastime(leisure::kVisit); }
  void Button2Click() { pastime(leisure::kSauna); }
  void Button4Click();
  void pastime(const leisure::Pastime& p);
  void say(int left, std::string_view line1, std::string_view line2);

  // The arcade (leisure_window_arcade.cpp).
  void Button3Click();
  void Timer2Timer();
  void arcadeWon();
  void arcadeLost();
  void endArcade();
  void showField();
  void arcadeKey(ui::Key key);

  core::GameState& state_;
  core::Random& random_;
  MainScreen& main_;
  // The arcade's ball, paddle and ceiling; the three controls show them. Not reset between
  // games: each starts where the last one ended.
  leisure::arcade::Field field_;
  // The travel Left and Right have added to the mouse's: the tick reads the two as one cursor.
  int keyTravel_ = 0;
};

}  // namespace game
