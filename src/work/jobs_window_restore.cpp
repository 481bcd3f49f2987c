// The jobs window after a load.
#include <algorithm>
#include <cstddef>

#include "core/ladders.h"
#include "work/jobs_rules.h"
#include "work/jobs_window.h"

namespace game {

// Each rank opens one job button more than the rank below it, from the first; the two top ranks
// open all five.
void JobsWindow::restoreAfterLoad() {
  const int rank = core::rankIndex(state_.Status);
  const std::size_t open = rank < 0 ? 0 : std::min<std::size_t>(rank + 1, work::jobs::kJobCount);
  for (std::size_t i = 0; i < work::jobs::kJobCount; ++i)
    jobButton(i).setEnabled(i < open);
}

}  // namespace game
