/*
 * Runs the installation side of the software window and wires up the scan's buttons and timer. A
 * click reaches installClick, where install settles the outcome and changes the state at once; the
 * progress bar that follows is only display. ProcBar starts Timer1 and locks the ways out, and
 * Timer1Timer fills the gauge and unlocks them at 100. While either timer runs, busy makes further
 * install clicks do nothing.
 */
#include "computer/software_window.h"

#include "computer/software_rules.h"
#include "main/main_screen.h"
#include "ui/model/fonts.h"

namespace game {

using computer::install;
using computer::InstallResult;
using computer::installRow;
using computer::InstallRow;
using computer::Outcome;

namespace {

using ui::fonts::kBold8;
constexpr ui::Font kMaroon = kBold8.in(ui::colors::Maroon);
constexpr ui::Font kNavy = kBold8.in(ui::colors::Navy);
constexpr ui::Bevel kRaised = ui::Bevel::Raised;
constexpr std::string_view kAskWhat = "Что вы хотите поставить на свой компьютер ?";

// Positions count from the parent control, which is why Button1 and Button5 share 8, 16: each lies
// in its own group box.
constexpr ui::Design kForm4[] = {
    {"Form4", 0, 0, 318, 235, "Установка программ"},
    // The systems and the languages, one button each.
    {"GroupBox1", 8, 8, 153, 145, "Операционки"},
    {"Button1", 8, 16, 137, 25, "Windows 3.11"},
    {"Button2", 8, 48, 137, 25, "Windows 95"},
    {"Button3", 8, 80, 137, 25, "Windows NT 4.0"},
    {"Button4", 8, 112, 137, 25, "OS/2 5.0 Warp"},
    {"GroupBox2", 160, 8, 153, 145, "Программирование"},
    {"Button5", 8, 16, 137, 25, "Pascal"},
    {"Button6", 8, 48, 137, 25, "Assembler"},
    {"Button7", 8, 80, 137, 25, "Visual Basic"},
    {"Button8", 8, 112, 137, 25, "Delphi 3.0"},
    // The question, or what an installation said; in its place while one runs, Label6.
    {"Label3", 24, 160, 282, 14, kAskWhat, kMaroon},
    ui::Design{"Label6", 80, 160, 0, 0, "Инсталлируем программу...", kMaroon}.hidden(),
    // What is installed.
    {"Label1", 45, 176, 0, 0, "Операционка:", kBold8},
    {"Label4", 140, 176, 0, 0, "Отсутствует", kBold8},
    {"Label2", 8, 189, 0, 0, "Программирование:", kBold8},
    {"Label5", 140, 189, 0, 0, "Отсутствует", kBold8},
    {"Gauge1", 8, 210, 217, 17, "", kNavy, ui::colors::BtnFace},  // installation progress
    {"Button11", 232, 176, 81, 24, "Антивирус", kNavy},
    {"Button9", 232, 205, 81, 24, "Вернуться"},
    // The antivirus scan, over the middle of the window; its closing puts it back as drawn here.
    ui::Design{"Panel1", 56, 56, 209, 110}.bevels(kRaised, kRaised).hidden(),
    ui::Design{"Panel2", 8, 8, 193, 93}.bevels(ui::Bevel::Lowered),
    {"Animate1", 5, 5, 48, 50, "", {}, {}, "find_file"},
    {"Label7", 64, 10, 0, 0, "Идет поиск вирусов", kNavy},
    ui::Design{"ProgressBar1", 64, 26, 121, 17}.visible(),               // hidden by the outcome
    ui::Design{"Label8", 64, 27, 0, 0, "Вирусов найдено - 0"}.hidden(),  // the scan's outcome
    ui::Design{"Label9", 64, 40, 0, 0, "Излечено - 0"}.hidden(),
    {"Button10", 64, 60, 75, 25, "Выйти"},
};

}  // namespace

SoftwareWindow::SoftwareWindow(ui::Application& app, core::GameState& state, core::Random& random,
                               MainScreen& main)
    : ui::Form(app, "Form4"), state_(state), random_(random), main_(main) {
  design(kForm4);
  setUpDialog();
  setBorderIcons(ui::kNoBorderIcons);
  Animate1.setStopFrame(23);

  auto buttons = installButtons();
  // Each handler keeps its own copy of i and passes i + 1, since the rules number the buttons from
  // 1.
  for (int i = 0; i < 8; ++i)
    buttons[static_cast<std::size_t>(i)]->onClick = [this, i] { installClick(i + 1); };
  Button11.onClick = [this] { Button11Click(); };
  Button9.onClick = [this] { Button9Click(); };
  Button10.onClick = [this] { Button10Click(); };
  Timer1.onTimer = [this] { Timer1Timer(); };
  Timer2.onTimer = [this] { Timer2Timer(); };
  // Each opening starts idle; a dialog over the window changes nothing, so an installation
  // runs on to its end.
  onShow = [this] { FormShow(); };
  centre();
}

// Button n stands at index n - 1, which installButton and the constructor's loop both count on.
std::array<ui::Button*, 8> SoftwareWindow::installButtons() {
  return {&Button1, &Button2, &Button3, &Button4, &Button5, &Button6, &Button7, &Button8};
}

// Brings the window back to idle: gauge empty, timer stopped, and the question line shown in place
// of the progress line.
void SoftwareWindow::FormShow() {
  Gauge1.setProgress(0);
  Timer1.stop();
  Label3.setVisible(true);
  Label6.setVisible(false);
  setOuterSize(327, 262);
  // Centred again because the size has just been set.
  centre();
}

void SoftwareWindow::installClick(int button) {
  if (busy()) return;
  // On success the system and the points are already in the state when this returns, before the
  // gauge has moved.
  const InstallResult result = install(state_, button);
  // Leaves the text of the previous click standing.
  if (result.outcome == Outcome::Unchanged) return;
  if (result.outcome == Outcome::Refused) {
    Label3.setText(result.text);
    return;
  }
  const InstallRow& row = installRow(button);
  // Hides Label3, so the success text set next stays unseen until Timer1Timer shows the label
  // again. Label4 or Label5 and the main window change straight away.
  ProcBar();
  Label3.setText(result.text);
  (row.system ? Label4 : Label5).setText(row.value);
  main_.show(row.system ? Readout::System : Readout::Language, row.readout);
  // An installed row cannot be chosen again.
  installButton(button).setEnabled(false);
}

void SoftwareWindow::ProcBar() {
  Gauge1.setProgress(0);
  Timer1.start();
  // With leaving and the antivirus both disabled, neither can cut into a running installation.
  Button9.setEnabled(false);
  Button11.setEnabled(false);
  Label3.setVisible(false);
  Label6.setVisible(true);
}

void SoftwareWindow::Timer1Timer() {
  // The first tick comes after the 1000 given at the timer's declaration; from then on the
  // interval is 20, so the bar starts slowly and then runs.
  Timer1.setInterval(20);
  Gauge1.setProgress(Gauge1.progress() + 1);
  // One step a tick from 0 means the hundredth tick ends the installation.
  if (Gauge1.progress() >= 100) {
    Timer1.stop();
    Button9.setEnabled(true);
    Button11.setEnabled(true);
    Label6.setVisible(false);
    Label3.setVisible(true);
  }
}

void SoftwareWindow::Button9Click() {
  // FormShow makes Label3 visible but does not set its text, so the question is restored here for
  // the next opening.
  Label3.setText(kAskWhat);
  close();
}

}  // namespace game
