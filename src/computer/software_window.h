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

  ui::GroupBox GroupBox1{*this, "GroupBox1"};
  ui::Button Button1{GroupBox1, "Button1"};
  ui::Button Button2{GroupBox1, "Button2"};
  ui::Button Button3{GroupBox1, "Button3"};
  ui::Button Button4{GroupBox1, "Button4"};
  ui::GroupBox GroupBox2{*this, "GroupBox2"};
  ui::Button Button5{GroupBox2, "Button5"};
  ui::Button Button6{GroupBox2, "Button6"};
  ui::Button Button7{GroupBox2, "Button7"};
  ui::Button Button8{GroupBox2, "Button8"};
  ui::Label Label3{*this, "Label3"};
  ui::Label Label6{*this, "Label6"};
  ui::Label Label1{*this, "Label1"};
  ui::Label Label4{*this, "Label4"};
  ui::Label Label2{*this, "Label2"};
  ui::Label Label5{*this, "Label5"};
  ui::Gauge Gauge1{*this, "Gauge1"};
  ui::Button Button11{*this, "Button11"};
  ui::Button Button9{*this, "Button9"};
  // The scan panel.
  ui::Panel Panel1{*this, "Panel1"};
  ui::Panel Panel2{Panel1, "Panel2"};
  ui::Animation Animate1{Panel2, "Animate1"};
  ui::Label Label7{Panel2, "Label7"};
  ui::ProgressBar ProgressBar1{Panel2, "ProgressBar1"};
  ui::Label Label8{Panel2, "Label8"};
  ui::Label Label9{Panel2, "Label9"};
  ui::Button Button10{Panel2, "Button10"};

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
