// The game clock of the main window: one tick is one game hour.
#include "core/clock_rules.h"
#include "core/format.h"
#include "core/ladders.h"
#include "core/status_rules.h"
#include "main/main_window.h"

namespace game {

// The rules run the hour; the window shows what they report, and opens the dialogs the hour
// calls for at the point where the hour stands still for them.
void MainWindow::Timer1Timer() {
  Timer1.setInterval(1000);
  if (core::clock::advanceHour(state_).wagePaid) show(Readout::Money);
  Panel7.setCaption(core::hourText(state_));
  Label8.setText(core::dateText(state_));
  show(Readout::Points);

  int check = 0;
  while (auto promoted = core::clock::promotion(state_, check + 1, promotionFinalForm())) {
    check = *promoted;
    if (check < 4) show(Readout::Status);
    if (hooks.showPromotionDialog) hooks.showPromotionDialog();
    showStatusCaption();
  }

  Main_Message();

  const bool scanShown = hooks.scanPanelShown && hooks.scanPanelShown();
  if (core::clock::virusAttackDue(state_, random_, scanShown) && hooks.showVirusAttack) {
    hooks.showVirusAttack();
  }
  const core::clock::HourReport hour = core::clock::endOfHour(state_, random_);
  if (hour.bankrupt) TestBM();
  if (hour.depression) TestEmoc();
  show(Readout::Mood);
  if (hour.softGrew) show(Readout::Soft);
  if (hour.monthStart) {
    playEffect("click.wav");
    if (hooks.settleMonth) hooks.settleMonth();
  }
}

bool MainWindow::promotionFinalForm() const {
  return hooks.promotionFinalForm && hooks.promotionFinalForm();
}

void MainWindow::Main_Message() {
  if (!state_.Mes_Shown) {
    // Start tips are written straight into the box: they are not messages and do not expire.
    if (auto tip = core::status::startTip(state_.Total_Hours)) {
      Lab_Mes1.setText(tip->line1);
      Lab_Mes2.setText(tip->line2);
    }
  }
  if (core::status::expireMessage(state_)) {
    Lab_Mes1.setText("");
    Lab_Mes2.setText("");
    showSavedFile("");
  }
  const bool softwareShown = hooks.softwareWindowShown && hooks.softwareWindowShown();
  const auto loss = core::status::antivirusLoss(state_, random_, softwareShown);
  if (loss.lost) {
    postMessage("Внимание! Злобные вирусы", "грохнули ваш антивирус !");
    if (loss.wasHacker) Lab_Anti_Virus.setLeft(128);
    Lab_Anti_Virus.setText(core::kNone);
  }
}

void MainWindow::postMessage(std::string_view line1, std::string_view line2) {
  core::status::postMessage(state_);
  Lab_Mes1.setFontColor(ui::colors::Navy);
  Lab_Mes2.setFontColor(ui::colors::Navy);
  Lab_Mes1.setText(line1);
  Lab_Mes2.setText(line2);
  showSavedFile("");
}

void MainWindow::TestBM() {
  showEnding(core::status::bankruptcyLines(state_));
}

void MainWindow::TestEmoc() {
  Label3.setLeft(Label3.left() + 6);
  Label21.setLeft(Label21.left() - 6);
  showEnding(core::status::depressionLines());
}

// The game-over panel with its five lines; the clock, the activity menu and the exit button stop.
void MainWindow::showEnding(const std::array<std::string, 5>& lines) {
  ui::Label* labels[] = {&Label2, &Label3, &Label20, &Label21, &Label22};
  for (std::size_t i = 0; i < lines.size(); ++i)
    labels[i]->setText(lines[i]);
  Panel19.setPosition(80, 104);
  Panel19.setVisible(true);
  Timer1.stop();
  Panel5.setEnabled(false);
  Panel15.setEnabled(false);
  Panel16.setEnabled(false);
}

void MainWindow::resumeClock() {
  if (!gameOver()) Timer1.start();
}

void MainWindow::showStatusCaption() {
  setCaption(state_.Status + " " + state_.Your_Name);
}

}  // namespace game
