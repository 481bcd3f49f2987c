#include "events/virus_window.h"

#include "events/virus_rules.h"
#include "main/main_screen.h"
#include "ui/model/application.h"
#include "ui/model/fonts.h"

namespace game {

namespace virus = events::virus;
namespace fonts = ui::fonts;
namespace colors = ui::colors;

namespace {

constexpr ui::Font kAlarm = fonts::kBold8.ofSize(19).in(colors::Maroon);

constexpr ui::Design kForm9[] = {
    // control  left top   w    h   text                       font
    {"Form9", 0, 0, 292, 136},  // the caption blinks
    ui::Design{"Panel1", 6, 8, 281, 121, ""}.bevels(ui::Bevel::Lowered),
    {"Label1", 79, 8, 0, 0, "Злобный вирус", kAlarm},
    {"Label2", 13, 30, 0, 0, virus::kAttacked, kAlarm},  // "обнаружен и уничтожен !" on a kill
    {"Label3", virus::kAskLeft, 95, 0, 0, virus::kAsk, fonts::kBold10.in(colors::Navy)},  // outcome
    {"Button2", 40, 64, 97, 25, "Убить гада", fonts::kBold8},
    {"Button1", 144, 64, 97, 25, "Хрен с ним", fonts::kBold8},
};

}  // namespace

VirusWindow::VirusWindow(ui::Application& app, core::GameState& state, core::Random& random,
                         MainScreen& main)
    : ui::Form(app, "Form9"), state_(state), random_(random), main_(main) {
  setCaption(blink_);
  setBorderIcons(ui::kNoBorderIcons);
  // It has no close button, but the close keystroke closes it: the player pays for that.
  setClosableWithoutCloseBox(true);
  setUpDialog();
  design(kForm9);

  Button1.onClick = [this] { Button1Click(); };
  Button2.onClick = [this] { Button2Click(); };
  ui::Control* background[] = {this, &Panel1, &Label1, &Label2, &Label3};
  for (ui::Control* c : background)
    c->onClick = [this] { FormClick(); };
  Timer1.onTimer = [this] { Timer1Timer(); };
  onShow = [this] { FormShow(); };
  onClose = [this] { FormClose(); };
  centre();
}

void VirusWindow::FormShow() {
  main_.pauseClock();
  Label3.setText(virus::kAsk);
  regularClose_ = false;
  state_.Virus_Click_Close = false;
  centre();
}

void VirusWindow::enableChoice(bool enabled) {
  Button1.setEnabled(enabled);
  Button2.setEnabled(enabled);
}

void VirusWindow::Button1Click() {
  const virus::Ignored result = virus::ignore(state_, random_);
  Label3.setText(result.text);
  if (result.damage == virus::Damage::Bbs) {
    main_.show(Readout::BBS);
    if (bbsDestroyed) bbsDestroyed();
  } else {
    main_.show(Readout::Soft);
  }
  enableChoice(false);
}

void VirusWindow::Button2Click() {
  const virus::Kill result = virus::kill(state_);
  Label3.setLeft(result.left);
  Label3.setText(result.text);
  if (!result.killed) return;
  Label2.setText(virus::kKilled);
  killed_ = true;
  enableChoice(false);
}

void VirusWindow::Timer1Timer() {
  blink_ = virus::blinkCaption(blink_);
  setCaption(blink_);
  if (!virus::tick(state_, killed_)) return;
  virus::endAttack(state_);
  resetLook();
  Label3.setText(virus::kRegularClose);
  regularClose_ = true;
  close();
}

void VirusWindow::FormClick() {
  virus::click(state_);
}

void VirusWindow::resetLook() {
  enableChoice(true);
  backToDesign({&Label2, &Label3});
  killed_ = false;
}

// Every close passes here; only the dialog's own closing step leaves the regular mark.
void VirusWindow::FormClose() {
  main_.resumeClock();
  if (regularClose_) return;
  app().host().beep();
  const int eaten = virus::punish(state_);
  main_.show(Readout::Soft);
  main_.postMessage("Так! Схитрить пытался ? :)", virus::eatenText(eaten));
  // The attack is over all the same: otherwise no virus would ever come again this game.
  virus::endAttack(state_);
  resetLook();
}

}  // namespace game
