// The antivirus scan: its speed follows the size of the disk; its end may find viruses.
#pragma once

#include <string_view>

#include "core/game_state.h"
#include "core/random.h"

namespace computer {

// Percent the bar moves per scan step; 0 without a known disk (the scan then never ends).
int scanStep(std::string_view hdd);
// One step of the bar: never past 100, no move once at 100.
int advanceScan(int position, std::string_view hdd);

// Viruses found at the end of a scan: none three times in four, else 1 to 4.
int drawViruses(core::Random& random);
// Points for the viruses, and viruses become slower to kill the antivirus (up to a limit).
void rewardScan(core::GameState& state, int viruses);

}  // namespace computer
