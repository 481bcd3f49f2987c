// The antivirus scan panel of the software window.
#include <string>

#include "computer/scan_rules.h"
#include "computer/software_window.h"
#include "core/ladders.h"

namespace game {

using computer::advanceScan;
using computer::drawViruses;
using computer::rewardScan;

// Resets the idle hours even if no scan starts. A scan needs an owned antivirus and a stopped
// Timer1; both buttons then stay off so that Timer2 is not started twice.
void SoftwareWindow::Button11Click() {
  state_.Idle_Hours = 0;
  if (!Timer1.enabled() && core::owned(state_.Anti_Virus)) {
    Panel1.setVisible(true);
    Animate1.setActive(true);
    ProgressBar1.setPosition(0);
    Timer2.start();
    Button9.setEnabled(false);
    Button11.setEnabled(false);
    Label7.setText("Идет поиск вирусов");
  }
  if (!core::owned(state_.Anti_Virus)) Label3.setText("              Дык нет у вас антивируса !");
}

void SoftwareWindow::Timer2Timer() {
  Timer2.setInterval(30);
  ProgressBar1.setPosition(advanceScan(ProgressBar1.position(), state_.HDD));
  // Below 100 the tick ends here and the scan goes on. The tick that reaches 100 stops the timer
  // first, so the draw and the reward below happen once per scan.
  if (ProgressBar1.position() < 100) return;
  Timer2.stop();
  Label8.setVisible(true);
  Label9.setVisible(true);
  ProgressBar1.setVisible(false);
  Animate1.setActive(false);
  Animate1.setStartFrame(23);  // rest on the last frame
  main_.clickSound();
  random_.reseed();
  Label7.setText("Поиск завершен");
  const int viruses = drawViruses(random_);
  if (viruses > 0) {
    Label8.setText("Вирусов найдено - " + std::to_string(viruses));
    Label9.setText(viruses > 1 ? "Вирусы уничтожены" : "Вирус уничтожен");
    rewardScan(state_, viruses);
  } else {
    Label8.setText("Вирусов не найдено");
    // Label9 was shown above for either outcome, so it has to be hidden again here.
    Label9.setVisible(false);
  }
}

void SoftwareWindow::Button10Click() {
  Animate1.setActive(false);
  backToDesign({&Panel1, &Label7, &ProgressBar1, &Label8, &Label9});
  Animate1.setStartFrame(1);
  Button9.setEnabled(true);
  Button11.setEnabled(true);
  // Covers a press during a scan: ticks left running would still draw viruses and call rewardScan
  // after the panel is put back.
  Timer2.stop();
}

}  // namespace game
