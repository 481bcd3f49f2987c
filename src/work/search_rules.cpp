#include "work/search_rules.h"

#include <algorithm>

namespace work::search {

void start(core::GameState& state, core::Random& random) {
  // Short draws are stretched to the shortest search, so three seconds are the likeliest.
  state.Search_Ticks = std::max(3, random.below(7));
  state.Search_Count = 0;
}

Outcome tick(core::GameState& state, core::Random& random) {
  ++state.Search_Count;
  if (state.Search_Count != state.Search_Ticks) return Outcome::Searching;
  return random.below(4) == 1 ? Outcome::NothingFound : Outcome::Found;
}

Target target(const core::GameState& state) {
  switch (state.Search_Target) {
    case 1:
      return Target::Shop;
    case 2:
      return Target::Jobs;
    default:
      return Target::None;
  }
}

void finish(core::GameState& state) {
  state.Search_Target = 0;
}

}  // namespace work::search
