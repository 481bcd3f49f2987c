// Form7, the BBS window: the own BBS, and calls to OrvoBBS with the dialling scene, the
// message board and the transfers on the call panel that covers the idle controls.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/game_state.h"
#include "core/random.h"
#include "main/main_screen.h"
#include "ui/model/controls.h"
#include "ui/model/form.h"
#include "ui/model/timer.h"
#include "work/bbs_rules.h"

namespace game {

class BbsWindow : public ui::Form {
 public:
  BbsWindow(ui::Application& app, core::GameState& state, core::Random& random, MainScreen& main);

  // After a load: the own BBS's name field and button, and the standing lines, as the loaded
  // game has them. A game without an own BBS gets the look of one that never had any.
  void restoreAfterLoad();
  // Why a typed name cannot go into the save file; empty when it can. Wired by the game.
  std::function<std::string(const std::string&)> nameProblem;
  // A virus destroyed the own BBS: the name field is free for a new one.
  void showNoOwnBbs() { showOwnBbs(false); }
  // The call panel as the scene leaves it on line.
  void goOnLine();
  void showCallPanel(bool shown);

  // Outer heights of the window: idle, dialling, on line.
  static constexpr int kIdleHeight = 161;
  static constexpr int kDialHeight = 203;
  static constexpr int kOnLineHeight = 223;

  // Idle controls.
  UI_CONTROL(Button, Button2, *this);
  UI_CONTROL(Button, Button1, *this);
  UI_CONTROL(Edit, Edit1, *this);
  UI_CONTROL(Label, Label1, *this);
  UI_CONTROL(Label, Label2, *this);
  UI_CONTROL(Panel, Panel1, *this);
  UI_CONTROL(Image, Image1, Panel1);
  UI_CONTROL(Button, Button3, *this);
  // The call panel: the dialling scene, then the board.
  UI_CONTROL(Panel, Panel2, *this);
  UI_CONTROL(Label, Label3, Panel2);
  UI_CONTROL(Label, Label4, Panel2);
  UI_CONTROL(Label, Label5, Panel2);
  UI_CONTROL(Label, Label6, Panel2);
  UI_CONTROL(Panel, Panel3, Panel2);
  UI_CONTROL(Label, Label8, Panel2);
  UI_CONTROL(Label, Label9, Panel2);
  UI_CONTROL(Label, Label10, Panel2);
  UI_CONTROL(Label, Label11, Panel2);
  UI_CONTROL(Button, Button5, Panel2);
  UI_CONTROL(Button, Button6, Panel2);
  UI_CONTROL(Button, Button7, Panel2);
  UI_CONTROL(Gauge, Gauge1, Panel2);
  UI_CONTROL(Button, Button4, Panel2);

  ui::Timer Timer1{*this, "Timer1", 100, false};  // the dialling scene
  ui::Timer Timer2{*this, "Timer2", 100, false};  // a transfer, Transfer_Delay ms per percent

 private:
  void FormActivate();
  void Button1Click();
  void Button2Click();
  void Timer1Timer();
  void play(const work::bbs::SceneRow& row);
  void Button5Click();
  void Button6Click();
  void Button7Click();
  void startGauge(ui::Button& used, const work::bbs::Say& text);
  void Timer2Timer();
  void showTransferEnd(const work::bbs::TransferEnd& end);
  void leave();
  void hangUp();
  void say(std::string_view text, int left);
  // The line-state label reads `text`, the dialling scene's line as it says.
  void showLineState(std::string_view text, bool busy);
  void showProgress(int percent);
  void showOwnBbs(bool exists);
  // What only the board shows: hidden from the hang-up until the next time on line.
  std::array<ui::Control*, 9> onLineControls();

  core::GameState& state_;
  core::Random& random_;
  MainScreen& main_;
  // The call as the window shows it: the line busy or on line, a transfer's percent.
  work::bbs::Line line_;
  int progress_ = 0;
};

}  // namespace game
