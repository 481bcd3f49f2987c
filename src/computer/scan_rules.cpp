/*
 * Turns the stored disk text into a scan speed, moves the bar by it, and at the end draws the
 * viruses and pays for them.
 */
#include "computer/scan_rules.h"

#include <algorithm>

namespace computer {

int scanStep(std::string_view hdd) {
  if (hdd == "210Mb") return 6;
  if (hdd == "850Mb") return 4;
  if (hdd == "1,6Gb") return 2;
  if (hdd == "2,5Gb") return 1;
  return 0;
}

int advanceScan(int position, std::string_view hdd) {
  if (position >= 100) return position;
  return std::min(100, position + scanStep(hdd));
}

int drawViruses(core::Random& random) {
  if (random.below(4) != 1) return 0;
  // A draw of 0 is raised to 1, so 0 and 1 both mean one virus.
  return std::max(1, random.below(5));
}

void rewardScan(core::GameState& state, int viruses) {
  if (viruses <= 0) return;
  state.Bonus += viruses;
  if (state.Virus_Odds < 700) state.Virus_Odds += 30;
}

}  // namespace computer
