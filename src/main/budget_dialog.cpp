/*
 * Shows the month's reckoning while the game clock is paused, and settles it on closing.
 * Activation only computes and displays the figures; the payment itself waits for the close
 * handler, which works from the game state and not from the displayed text.
 */
#include "main/budget_dialog.h"

#include <string>

#include "core/budget_rules.h"
#include "core/format.h"
#include "main/main_screen.h"
#include "ui/model/fonts.h"

namespace game {

namespace {

using ui::fonts::kBold8;

constexpr ui::Design kForm8[] = {
    {"Form8", 0, 0, 278, 136, "Ваш бюджет: итоги месяца"},
    ui::Design{"Panel1", 6, 7, 267, 90}.bevels(ui::Bevel::Lowered),
    // The month's figures, written when the dialog opens; the rest in black.
    {"Label4", 8, 6, 0, 0, "", kBold8.in(ui::colors::Navy)},
    {"Label3", 8, 22, 0, 0, "", kBold8.in(ui::colors::Navy)},
    {"Label1", 8, 38, 0, 0, "", kBold8.in(ui::colors::Navy)},
    {"Label2", 8, 54, 0, 0, "", kBold8.in(ui::colors::Navy)},
    {"Label5", 8, 70, 0, 0, "", kBold8},
    {"Button1", 104, 106, 75, 25, "Заплатить"},
};

}  // namespace

BudgetDialog::BudgetDialog(ui::Application& app, core::GameState& state, MainScreen& main)
    : ui::Form(app, "Form8"), state_(state), main_(main) {
  design(kForm8);
  setUpDialog();
  // The button only closes: paying here as well would charge the month twice, as FormClose already
  // does it.
  Button1.onClick = [this] { close(); };
  onActivate = [this] { FormActivate(); };
  onClose = [this] { FormClose(); };
  setClosableWithoutCloseBox(true);  // whatever closes it, the month is paid
  centre();
}

void BudgetDialog::FormActivate() {
  setBorderIcons({.systemMenu = false, .minimize = true, .maximize = false});
  // Paused before the reckoning, so the clock is not running while the player reads the figures.
  main_.pauseClock();
  const core::budget::Figures f = core::budget::reckon(state_);
  auto line = [](const char* text, int value) { return text + core::moneyText(value); };
  Label4.setText(line("Ваш бюджет равняется - ", f.money));
  Label3.setText(line("Вы заработали за месяц - ", f.earned));
  Label1.setText(line("Налог 10% с зарплаты и равняется - ", f.tax));
  Label2.setText(line("Различные расходы равняются - ", f.sundry));
  Label5.setText(line("После уплаты у вас останется - ", f.rest));
}

// Whatever closes the dialog, the month is paid.
void BudgetDialog::FormClose() {
  main_.resumeClock();
  core::budget::pay(state_);
  // Comes after the payment, so the main screen's money readout is refreshed from the reduced or
  // increased sum, not the old one.
  main_.show(Readout::Money);
}

}  // namespace game
