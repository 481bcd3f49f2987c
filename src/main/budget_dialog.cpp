#include "main/budget_dialog.h"

#include <string>

#include "core/budget_rules.h"
#include "core/format.h"
#include "main/main_window.h"

namespace game {

BudgetDialog::BudgetDialog(ui::Application& app, core::GameState& state, MainWindow& main)
    : ui::Form(app, "Form8"),
      Panel1(*this, "Panel1"),
      Label4(Panel1, "Label4"),
      Label3(Panel1, "Label3"),
      Label1(Panel1, "Label1"),
      Label2(Panel1, "Label2"),
      Label5(Panel1, "Label5"),
      Button1(*this, "Button1"),
      state_(state),
      main_(main) {
  setCaption("Ваш бюджет: итоги месяца");
  setUpDialog(278, 136);
  Panel1.setBounds({6, 7, 267, 90});
  Panel1.setBevelOuter(ui::Bevel::Lowered);
  const ui::Font navy{ui::Face::Sans, 11, true, false, ui::colors::Navy};
  const std::pair<ui::Label*, int> lines[] = {
      {&Label4, 6}, {&Label3, 22}, {&Label1, 38}, {&Label2, 54}, {&Label5, 70}};
  for (const auto& [l, top] : lines) {
    l->setFont(navy);
    l->setPosition(8, top);
  }
  Label5.setFontColor(ui::colors::Black);
  Button1.setCaption("Заплатить");
  Button1.setBounds({104, 106, 75, 25});
  Button1.onClick = [this] { close(); };
  onActivate = [this] { FormActivate(); };
  onClose = [this] { FormClose(); };
  setClosableWithoutCloseBox(true);  // whatever closes it, the month is paid
  centre();
}

void BudgetDialog::FormActivate() {
  setBorderIcons({.systemMenu = false, .minimize = true, .maximize = false});
  main_.Timer1.stop();
  const core::budget::Figures f = core::budget::figures(state_);
  state_.Budget_Rest = f.rest;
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
  state_.Money = state_.Budget_Rest;
  main_.Lab_Money.setText(core::moneyText(state_.Money));
}

}  // namespace game
