// The software window after a load.
#include <string_view>

#include "computer/software_rules.h"
#include "computer/software_window.h"
#include "core/ladders.h"
#include "ui/model/application.h"

namespace game {

namespace {

constexpr int kButtons = 8;

std::string_view shownOrAbsent(const std::string& field) {
  return field == core::kNone ? std::string_view("Отсутствует") : std::string_view(field);
}

}  // namespace

// Every button on, then grey up to and including what is installed, on each of the two ladders.
void SoftwareWindow::restoreAfterLoad() {
  for (ui::Button* b : installButtons())
    b->setEnabled(true);
  for (int n = 1; n <= kButtons; ++n) {
    const computer::InstallRow& row = computer::installRow(n);
    if (row.value != (row.system ? state_.Systema : state_.Language)) continue;
    for (int m = row.system ? 1 : 5; m <= n; ++m)
      installButton(m).setEnabled(false);
  }
  Label4.setText(shownOrAbsent(state_.Systema));
  Label5.setText(shownOrAbsent(state_.Language));
  main_.show(Readout::System, computer::shortForm(state_.Systema));
  main_.show(Readout::Language, computer::shortForm(state_.Language));
  if (state_.Systema == "OS/2 5.0 Warp") app().host().beep();
}

}  // namespace game
