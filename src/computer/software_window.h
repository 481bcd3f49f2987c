// Form4: installing systems, with the antivirus scan panel inside the same window.
#pragma once

#include <array>

#include "core/game_state.h"
#include "core/random.h"
#include "ui/model/controls.h"
#include "ui/model/form.h"
#include "ui/model/timer.h"

namespace game {

class MainWindow;

class SoftwareWindow : public ui::Form {
 public:
  SoftwareWindow(ui::Application& app, core::GameState& state, core::Random& random,
                 MainWindow& main);

  // An installation or a scan is running: the install buttons are ignored.
  bool busy() const { return Timer1.enabled() || Timer2.enabled(); }
  bool scanPanelShown() const { return Panel1.showing(); }
  ui::Button& installButton(int n) { return *installButtons()[static_cast<std::size_t>(n - 1)]; }
  // After a load: the install buttons and the two read-outs follow the installed systems.
  void restoreInstalled();

  ui::GroupBox GroupBox1;
  ui::Button Button1, Button2, Button3, Button4;
  ui::GroupBox GroupBox2;
  ui::Button Button5, Button6, Button7, Button8;
  ui::Label Label3, Label6, Label1, Label4, Label2, Label5;
  ui::Gauge Gauge1;
  ui::Button Button11, Button9;
  // The scan panel.
  ui::Panel Panel1;
  ui::Panel Panel2;
  ui::Animation Animate1;
  ui::Label Label7;
  ui::ProgressBar ProgressBar1;
  ui::Label Label8, Label9;
  ui::Button Button10;

  ui::Timer Timer1;  // installation progress
  ui::Timer Timer2;  // scan steps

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
  MainWindow& main_;
};

}  // namespace game
