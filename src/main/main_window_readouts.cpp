// The main window's read-outs: what other windows ask it to show.
#include "core/format.h"
#include "main/main_window.h"

namespace game {

namespace {

std::string stateText(const core::GameState& s, Readout r) {
  switch (r) {
    case Readout::Money:
      return core::moneyText(s.Money);
    case Readout::Points:
      return std::to_string(s.Bonus);
    case Readout::Status:
      return s.Status;
    case Readout::Mood:
      return s.Emoc;
    case Readout::Work:
      return s.Work;
    case Readout::Computer:
      return s.Computer;
    case Readout::Memory:
      return s.Memory;
    case Readout::HDD:
      return s.HDD;
    case Readout::Modem:
      return s.Modem;
    case Readout::CD_ROM:
      return s.CD_ROM;
    case Readout::SB:
      return s.SB;
    case Readout::System:
      return s.Systema;
    case Readout::AntiVirus:
      return s.Anti_Virus;
    case Readout::Language:
      return s.Language;
    case Readout::BBS:
      return s.BBS;
    case Readout::Soft:
      return core::softText(s.Soft);
  }
  return {};
}

}  // namespace

ui::Label& MainWindow::readoutLabel(Readout r) {
  switch (r) {
    case Readout::Money:
      return Lab_Money;
    case Readout::Points:
      return Lab_Bonus;
    case Readout::Status:
      return Lab_Status;
    case Readout::Mood:
      return Lab_Emoc;
    case Readout::Work:
      return Lab_Work;
    case Readout::Computer:
      return Lab_Computer;
    case Readout::Memory:
      return Lab_Memory;
    case Readout::HDD:
      return Lab_HDD;
    case Readout::Modem:
      return Lab_Modem;
    case Readout::CD_ROM:
      return Lab_CD_ROM;
    case Readout::SB:
      return Lab_SB;
    case Readout::System:
      return Lab_Systema;
    case Readout::AntiVirus:
      return Lab_Anti_Virus;
    case Readout::Language:
      return Lab_Language;
    case Readout::BBS:
      return Lab_BBS;
    case Readout::Soft:
      return Lab_Soft;
  }
  return Lab_Money;
}

void MainWindow::show(Readout r) {
  readoutLabel(r).setText(stateText(state_, r));
}

void MainWindow::show(Readout r, std::string_view text) {
  readoutLabel(r).setText(text);
}

void MainWindow::pauseClock() {
  Timer1.stop();
}

}  // namespace game
