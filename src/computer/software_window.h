// Form4: installing systems, with the antivirus scan panel inside the same window.
#pragma once

#include <array>

#include "core/game_state.h"
#include "core/random.h"
#include "main/main_screen.h"
#include "ui/model/controls.h"
#include "ui/model/form.h"
#include "ui/model/timer.h"

namespace game {

class SoftwareWindow : public ui::Form {
 public:
  SoftwareWindow(ui::Application& app, core::GameState& state, core::Random& random,
                 MainScreen& main);

  // An installation or a scan is running: the install buttons are ignored.
  bool busy() const { return Timer1.enabled() || Timer2.enabled(); }
  bool scanPanelShown() const { return Panel1.showing(); }
  ui::Button& installButton(int n) { return *installButtons()[static_cast<std::size_t>(n - 1)]; }
  // After a load: the install buttons and the two read-outs follow the installed systems, and
  // the main window shows their short forms. An OS/2 installed beeps.
  void restoreAfterLoad();

  UI_CONTROL(GroupBox, GroupBox1, *this);
  UI_CONTROL(Button, Button1, GroupBox1);
  UI_CONTROL(Button, Button2, GroupBox1);
  UI_CONTROL(Button, Button3, GroupBox1);
  UI_CONTROL(Button, Button4, GroupBox1);
  UI_CONTROL(GroupBox, GroupBox2, *this);
  UI_CONTROL(Button, Button5, GroupBox2);
  UI_CONTROL(Button, Button6, GroupBox2);
  UI_CONTROL(Button, Button7, GroupBox2);
  UI_CONTROL(Button, Button8, GroupBox2);
  UI_CONTROL(Label, Label3, *this);
  UI_CONTROL(Label, Label6, *this);
  UI_CONTROL(Label, Label1, *this);
  UI_CONTROL(Label, Label4, *this);
  UI_CONTROL(Label, Label2, *this);
  UI_CONTROL(Label, Label5, *this);
  UI_CONTROL(Gauge, Gauge1, *this);
  UI_CONTROL(Button, Button11, *this);
  UI_CONTROL(Button, Button9, *this);
  // The scan panel.
  UI_CONTROL(Panel, Panel1, *this);
  UI_CONTROL(Panel, Panel2, Panel1);
  UI_CONTROL(Animation, Animate1, Panel2);
  UI_CONTROL(Label, Label7, Panel2);
  UI_CONTROL(ProgressBar, ProgressBar1, Panel2);
  UI_CONTROL(Label, Label8, Panel2);
  UI_CONTROL(Label, Label9, Panel2);
  UI_CONTROL(Button, Button10, Panel2);

  ui::Timer Timer1{*this, "Timer1", 1000, false};  // installation progress
  ui::Timer Timer2{*this, "Timer2", 1000, false};  // scan steps

 private:
  std::array<ui::Button*, 8> installButtons();
  void FormShow();
  void installClick(int button);
  void ProcBar();
  void Timer1Timer();
  void Button9Click();
  void Button11Click();
  void Timer2Timer();
  void Button10Click();

  core::GameState& state_;
  core::Random& random_;
  MainScreen& main_;
};

}  // namespace game
