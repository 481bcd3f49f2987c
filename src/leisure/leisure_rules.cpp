#include "leisure/leisure_rules.h"

#include <algorithm>

#include "core/ladders.h"

namespace leisure {

std::optional<Spent> spend(core::GameState& state, core::Random& random, const Pastime& pastime) {
  if (state.Money < pastime.price) return std::nullopt;
  state.Money -= pastime.price;
  // Only the hour moves: the day, the hour count and the clock's hourly rules do not run for
  // these two hours, so a late visit even turns 23:00 back to 22:00.
  state.Hour = std::min(state.Hour + kPastimeHours, kLatestHour);
  Spent spent{false, false, pastime.texts};
  if (random.below(pastime.mood.odds) != pastime.mood.hit) {
    if (!pastime.unchanged.empty()) spent.lines[1] = pastime.unchanged;
    return spent;
  }
  spent.point = random.below(pastime.point.odds) == pastime.point.hit;
  if (spent.point) state.Bonus += 1;
  state.Emoc = std::string(core::moodUp(state.Emoc));
  spent.lucky = true;
  return spent;
}

std::string moodLine(const core::GameState& state) {
  return "Ваше настроение - " + state.Emoc;
}

}  // namespace leisure
