// What saving and loading ask of the main window, and its redraw after a load.
#include "core/ladders.h"
#include "main/main_rules.h"
#include "main/main_window.h"

namespace game {

core::MenuMarks MainWindow::menuMarks() const {
  return {N6.checked(), N14.checked(), N17.checked(), tune_};
}

void MainWindow::setMenuMarks(const core::MenuMarks& marks) {
  N6.setChecked(marks.music);
  N14.setChecked(marks.sounds);
  N17.setChecked(marks.autoBudget);
  setTune(marks.tune);
}

void MainWindow::setTune(std::string_view tune) {
  tune_ = tune;
  N15.setCaption(tune_);
}

std::optional<audio::MediaPlayer> MainWindow::namedTune() const {
  if (tune_ == main_rules::kFirstTune) return audio::MediaPlayer::Music1;
  if (tune_ == main_rules::kSecondTune) return audio::MediaPlayer::Music2;
  return std::nullopt;
}

// The message of a save has two lines of its own; the file it went to is told over them.
void MainWindow::showSavedFile(const std::string& path) {
  const std::string hint = path.empty() ? "" : "Игра записана в файл:\n" + path;
  for (ui::Control* c : {static_cast<ui::Control*>(&Panel8), static_cast<ui::Control*>(&Lab_Mes1),
                         static_cast<ui::Control*>(&Lab_Mes2)})
    c->setHint(hint);
}

void MainWindow::showNameCaption() {
  setCaption(state_.Your_Name == "Анонимный" ? std::string("Анонимный байтолов")
                                             : "Байтолов " + state_.Your_Name);
}

// A loaded game is a game in play: the panel of the lost one goes, the menu and the exit
// button work again.
void MainWindow::leaveEnding() {
  if (!gameOver()) return;
  Panel19.setVisible(false);
  Panel5.setEnabled(true);
  Panel15.setEnabled(true);
  Panel16.setEnabled(true);
}

void MainWindow::restoreAfterLoad() {
  playEffect("click.wav");
  using audio::MediaPlayer;
  // A tune item that names neither tune (a file from elsewhere) counts as not the first.
  if (!state_.Music_On) {
    audio_.stop(MediaPlayer::Music1);
    audio_.stop(MediaPlayer::Music2);
  } else if (namedTune() != MediaPlayer::Music1) {
    audio_.stop(MediaPlayer::Music1);
    audio_.play(MediaPlayer::Music2);
  } else {
    audio_.stop(MediaPlayer::Music2);
    audio_.play(MediaPlayer::Music1);
  }
  state_.Idle_Hours = 0;
  showNameCaption();
  for (Readout r :
       {Readout::Money, Readout::Status, Readout::Points, Readout::Mood, Readout::Computer,
        Readout::Memory, Readout::HDD, Readout::Modem, Readout::CD_ROM, Readout::SB,
        Readout::System, Readout::AntiVirus, Readout::Language, Readout::BBS, Readout::Soft})
    show(r);
  // An unknown job keeps the read-out it had.
  if (auto text = main_rules::workReadout(state_.Work)) show(Readout::Work, *text);
  if (state_.Anti_Virus == "Хакерский") Lab_Anti_Virus.setLeft(120);
  showStatusCaption();
}

}  // namespace game
