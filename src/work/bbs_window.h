// Form7, the BBS window: the own BBS, and calls to OrvoBBS with the dialling scene, the
// message board and the transfers on the call panel that covers the idle controls.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "audio/audio.h"
#include "core/game_state.h"
#include "core/random.h"
#include "ui/model/controls.h"
#include "ui/model/form.h"
#include "ui/model/timer.h"
#include "work/bbs_rules.h"

namespace game {

class MainWindow;

class BbsWindow : public ui::Form {
 public:
  BbsWindow(ui::Application& app, core::GameState& state, core::Random& random, audio::Audio& audio,
            MainWindow& main);

  // After a load: the own BBS's name field and button, and the standing lines, as the loaded
  // game has them. A game without an own BBS gets the look of one that never had any.
  void restoreFromState();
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
  ui::Button Button2{*this, "Button2"};
  ui::Button Button1{*this, "Button1"};
  ui::Edit Edit1{*this, "Edit1"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label2{*this, "Label2"};
  ui::Panel Panel1{*this, "Panel1"};
  ui::Image Image1{Panel1, "Image1"};
  ui::Button Button3{*this, "Button3"};
  // The call panel: the dialling scene, then the board.
  ui::Panel Panel2{*this, "Panel2"};
  ui::Label Label3{Panel2, "Label3"};
  ui::Label Label4{Panel2, "Label4"};
  ui::Label Label5{Panel2, "Label5"};
  ui::Label Label6{Panel2, "Label6"};
  ui::Panel Panel3{Panel2, "Panel3"};
  ui::Label Label8{Panel2, "Label8"};
  ui::Label Label9{Panel2, "Label9"};
  ui::Label Label10{Panel2, "Label10"};
  ui::Label Label11{Panel2, "Label11"};
  ui::Button Button5{Panel2, "Button5"};
  ui::Button Button6{Panel2, "Button6"};
  ui::Button Button7{Panel2, "Button7"};
  ui::Gauge Gauge1{Panel2, "Gauge1"};
  ui::Button Button4{Panel2, "Button4"};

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
  void showOwnBbs(bool exists);
  // What only the board shows: hidden from the hang-up until the next time on line.
  std::array<ui::Control*, 9> onLineControls();

  core::GameState& state_;
  core::Random& random_;
  audio::Audio& audio_;
  MainWindow& main_;
};

}  // namespace game
