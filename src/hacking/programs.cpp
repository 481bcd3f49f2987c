/*
 * Reaches each ownership flag in the game state through the member pointer in its catalogue entry,
 * so the rules here work for any program without a branch per name, and turns coolness into the
 * name of a standing.
 */
#include "hacking/programs.h"

#include <algorithm>
#include <cassert>

namespace hacking {

const HackProgram& program(int number) {
  // Numbers start at 1 and array slots at 0. The assert is gone when NDEBUG is defined, so callers
  // must keep to the range.
  assert(number >= 1 && number <= static_cast<int>(kProgramCount));
  return kPrograms[static_cast<std::size_t>(number - 1)];
}

bool owns(const core::GameState& state, const HackProgram& program) {
  return state.*program.owned;
}

bool owns(const core::GameState& state, int number) {
  return owns(state, program(number));
}

void give(core::GameState& state, int number) {
  state.*program(number).owned = true;
}

int ownedCount(const core::GameState& state) {
  return static_cast<int>(
      std::ranges::count_if(kPrograms, [&](const HackProgram& p) { return owns(state, p); }));
}

bool ownsAll(const core::GameState& state) {
  return ownedCount(state) == static_cast<int>(kProgramCount);
}

std::vector<const HackProgram*> owned(const core::GameState& state) {
  std::vector<const HackProgram*> result;
  for (const HackProgram& p : kPrograms) {
    if (owns(state, p)) result.push_back(&p);
  }
  return result;
}

bool ownedArePrefix(const core::GameState& state) {
  // With only programs 1, 2 and 5 owned n is 3, and program 3 breaks the rule. Owning nothing
  // passes.
  const int n = ownedCount(state);
  return std::ranges::all_of(
      kPrograms, [&](const HackProgram& p) { return owns(state, p) == (p.number <= n); });
}

std::string_view standing(int hackCool) {
  // A later match replaces an earlier one, so the rows must climb: 75 passes INT_MIN, 50 and 70
  // and ends as "Крутой".
  std::string_view name = kStandings.front().name;
  for (const Standing& row : kStandings) {
    if (hackCool >= row.from) name = row.name;
  }
  return name;
}

void deriveStanding(core::GameState& state) {
  state.Hack_Status = std::string(standing(state.Hack_Cool));
}

}  // namespace hacking
