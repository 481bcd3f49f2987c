// The software window after a load.
#include <array>
#include <string_view>

#include "computer/software_window.h"
#include "core/ladders.h"

namespace game {

namespace {

// The buttons a load leaves grey: every one up to and including the installed system.
struct Installed {
  std::string_view value;
  int lastButton;
};
constexpr std::array<Installed, 8> kInstalled = {{{"Windows 3.11", 1},
                                                  {"Windows 95", 2},
                                                  {"Windows NT", 3},
                                                  {"OS/2 5.0 Warp", 4},
                                                  {"Pascal", 5},
                                                  {"Assembler", 6},
                                                  {"Visual Basic", 7},
                                                  {"Delphi 3.0", 8}}};

std::string_view shownOrAbsent(const std::string& field) {
  return field == core::kNone ? std::string_view("Отсутствует") : std::string_view(field);
}

}  // namespace

void SoftwareWindow::restoreInstalled() {
  for (ui::Button* b : installButtons())
    b->setEnabled(true);
  for (const Installed& row : kInstalled) {
    if (row.value != state_.Systema && row.value != state_.Language) continue;
    const int first = row.lastButton <= 4 ? 1 : 5;
    for (int n = first; n <= row.lastButton; ++n)
      installButton(n).setEnabled(false);
  }
  Label4.setText(shownOrAbsent(state_.Systema));
  Label5.setText(shownOrAbsent(state_.Language));
}

}  // namespace game
