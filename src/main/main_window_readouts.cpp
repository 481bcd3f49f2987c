// The main window's read-outs: what other windows ask it to show.
#include <cstddef>
#include <iterator>

#include "core/format.h"
#include "main/main_window.h"

namespace game {

namespace {

using core::GameState;

// The member pointer is a template argument, so each text<&GameState::X> is an ordinary function
// whose address fits ReadoutRow::read. The lambdas in the table fit the same pointer because they
// capture nothing.
template <std::string GameState::*Field>
std::string text(const GameState& s) {
  return s.*Field;
}

// Each read-out's label and how it reads the state, in the order of `Readout`.
struct ReadoutRow {
  ui::Label MainWindow::*label;
  std::string (*read)(const GameState&);
};

const ReadoutRow kReadouts[] = {
    {&MainWindow::Lab_Money, [](const GameState& s) { return core::moneyText(s.Money); }},
    {&MainWindow::Lab_Bonus, [](const GameState& s) { return std::to_string(s.Bonus); }},
    {&MainWindow::Lab_Status, text<&GameState::Status>},
    {&MainWindow::Lab_Emoc, text<&GameState::Emoc>},
    {&MainWindow::Lab_Work, text<&GameState::Work>},
    {&MainWindow::Lab_Computer, text<&GameState::Computer>},
    {&MainWindow::Lab_Memory, text<&GameState::Memory>},
    {&MainWindow::Lab_HDD, text<&GameState::HDD>},
    {&MainWindow::Lab_Modem, text<&GameState::Modem>},
    {&MainWindow::Lab_CD_ROM, text<&GameState::CD_ROM>},
    {&MainWindow::Lab_SB, text<&GameState::SB>},
    {&MainWindow::Lab_Systema, text<&GameState::Systema>},
    {&MainWindow::Lab_Anti_Virus, text<&GameState::Anti_Virus>},
    {&MainWindow::Lab_Language, text<&GameState::Language>},
    {&MainWindow::Lab_BBS, text<&GameState::BBS>},
    {&MainWindow::Lab_Soft, [](const GameState& s) { return core::softText(s.Soft); }},
};
// Checks the count alone: sixteen rows need Readout::Soft to be 15. Two swapped rows would still
// compile and put one value under another's label, so a new read-out needs its row at the matching
// place.
static_assert(std::size(kReadouts) == static_cast<std::size_t>(Readout::Soft) + 1);

// The enumerator is the index, with no range check, so r has to lie between the first read-out and
// Soft.
const ReadoutRow& rowOf(Readout r) {
  return kReadouts[static_cast<std::size_t>(r)];
}

}  // namespace

ui::Label& MainWindow::readoutLabel(Readout r) {
  return this->*rowOf(r).label;
}

// Reads state_ at the moment of the call, so a new value must be stored before this is called.
void MainWindow::show(Readout r) {
  readoutLabel(r).setText(rowOf(r).read(state_));
}

// Leaves state_ alone, so a later show(r) overwrites the text. restoreAfterLoad uses this for
// Work, where the label gets the wording of workReadout instead of the raw state_.Work.
void MainWindow::show(Readout r, std::string_view text) {
  readoutLabel(r).setText(text);
}

void MainWindow::pauseClock() {
  Timer1.stop();
}

}  // namespace game
