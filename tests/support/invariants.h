// The domains of the game record: what every field may hold between any two events of a game.
// The saved fields answer to the save table's domains, which the loader holds every file to;
// the rest, and the rules between fields, are written here. The soak checks them after every event,
// the whole-game tests at the end of each session.
#pragma once

#include <string>
#include <vector>

#include "core/game_state.h"

namespace testing_support {

// One line per broken rule, naming the field and the value it holds; empty when all hold.
std::vector<std::string> invariantViolations(const core::GameState& state);

// What may change between two looks at the same game, unless a game was loaded in between:
// time and the rank only go forward.
std::vector<std::string> progressViolations(const core::GameState& before,
                                            const core::GameState& after);

}  // namespace testing_support
