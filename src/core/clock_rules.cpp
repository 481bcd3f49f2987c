/*
 * Moves the game record forward by one hour and applies what that hour brings. advanceHour comes
 * first, because the idle marks, the month start and the wage all hang on the counters it changes.
 * Promotions and the virus attack have entry points of their own, and endOfHour bundles the
 * remaining steps. State is shared only through GameState and Random, so the order of the draws
 * decides what a given seed produces.
 */
#include "core/clock_rules.h"

#include <initializer_list>
#include <string_view>

#include "core/ladders.h"
#include "core/wrapping.h"

namespace core::clock {

namespace {

bool isOneOf(std::string_view text, std::initializer_list<std::string_view> texts) {
  for (std::string_view candidate : texts) {
    if (text == candidate) return true;
  }
  return false;
}

bool hasWorkingComputer(const GameState& state) {
  return owned(state.Computer) && owned(state.Memory) && owned(state.HDD);
}

}  // namespace

HourResult advanceHour(GameState& state) {
  HourResult result;
  wrappingAdd(state.Hour, 1);
  wrappingAdd(state.Total_Hours, 1);
  if (state.Live_Mode) wrappingAdd(state.Idle_Hours, 1);

  // Midnight, month and year cascade within one call: hour 23 of 30.12.1998 becomes hour 0 of
  // 1.1.1999.
  if (state.Hour == 24) {
    state.Hour = 0;
    wrappingAdd(state.Day, 1);
    const Job* job = findJob(state.Work);
    // The unemployed are paid nothing, and their money read-out is left as it is.
    if (job != nullptr && job->dailyWage > 0) {
      wrappingAdd(state.Money, job->dailyWage);
      // The full wage is added first and part of it taken back: a Программист in a bad mood nets
      // 30 - 15 = 15.
      if (state.Emoc == "Плохое" || state.Emoc == "Скверное")
        wrappingAdd(state.Money, -job->moodPenalty);
      result.wagePaid = true;
    }
  }
  if (state.Day > 30) {
    state.Day = 1;
    wrappingAdd(state.Month, 1);
  }
  if (state.Month == 13) {
    state.Month = 1;
    wrappingAdd(state.Year, 1);
  }
  return result;
}

bool promotionDue(const GameState& state, int check, bool finalFormShown) {
  const std::string_view status = state.Status;
  switch (check) {
    case 1:
      // The Bonus ranges of checks 1 and 2 do not overlap, so one Bonus value cannot satisfy both.
      // The status list keeps a player from being put back to a lower rank.
      return state.Bonus >= 30 && state.Bonus <= 58 &&
             !isOneOf(status, {"Юзер", "Программист", "Сисадмин", "Хакер", "Агент ФБР"});
    case 2:
      return state.Bonus >= 60 && state.Bonus <= 88 &&
             !isOneOf(status, {"Программист", "Сисадмин", "Хакер", "Агент ФБР"});
    case 3:
      return (state.Bonus > 120 || state.Hack_Cool >= 200) &&
             !isOneOf(status, {"Хакер", "Агент ФБР"}) && state.Systema == "OS/2 5.0 Warp";
    case 4:
      // applyPromotion changes nothing for check 4, so the status stays Хакер and only
      // finalFormShown keeps this check from being due again.
      return state.Bonus >= 200 && status == "Хакер" && !finalFormShown;
    default:
      return false;
  }
}

void applyPromotion(GameState& state, int check) {
  switch (check) {
    case 1:
      state.Status = "Юзер";
      state.Virus_Odds = 180;
      break;
    case 2:
      state.Status = "Программист";
      state.Virus_Odds = 220;
      break;
    case 3:
      state.Status = "Хакер";
      state.Virus_Odds = 500;
      break;
    default:
      break;
  }
}

bool virusAttackDue(GameState& state, Random& random, bool scanPanelShown) {
  // Drawn before the other tests, so that the state of the game does not shift the random
  // sequence. One value in 150 can start an attack.
  const int draw = random.below(150);
  if (draw != 50 || state.Virus_Attack || state.Status == "Хакер" || scanPanelShown ||
      !hasWorkingComputer(state)) {
    return false;
  }
  state.Virus_Attack = true;
  return true;
}

bool bankrupt(const GameState& state) {
  // A debt of exactly 100 is still allowed; -101 is the first bankrupt amount.
  return state.Money < -100;
}

void brokeMood(GameState& state) {
  // Only a balance of exactly 0 counts, not a debt. Better moods drop straight to Плохое, even
  // from Отличное.
  if (state.Money == 0 && state.Emoc != "Скверное") state.Emoc = "Плохое";
}

bool moodDecay(GameState& state) {
  // How many steps of the ladder are tried at each idle mark; each step is tried on the mood
  // the step before it left, so one hour can sink the mood several steps.
  int steps = 0;
  // The marks are matched exactly, so each works in the one hour when the counter stands on it.
  switch (state.Idle_Hours) {
    case 100:
      steps = 1;
      break;
    case 150:
      steps = 2;
      break;
    case 200:
      steps = 3;
      break;
    case 270:
    case 400:
      steps = 4;
      break;
    default:
      return false;
  }
  // At mark 150 two steps are tried: Отличное becomes Хорошее and then Нормальное, while a mood
  // already at Нормальное stays. Four steps take any mood on the ladder to Скверное; more would
  // read past the end of kMoods.
  for (int step = 0; step < steps; ++step) {
    if (state.Emoc == kMoods[static_cast<std::size_t>(step)]) {
      state.Emoc = kMoods[static_cast<std::size_t>(step + 1)];
    }
  }
  return state.Idle_Hours == 400 && state.Emoc == "Скверное";
}

bool growSoftware(GameState& state, Random& random) {
  if (!hasWorkingComputer(state)) return false;
  // One call in 25 goes on. Each draw below adds 0 to 2, so true can come back with Soft
  // unchanged.
  if (random.below(25) != 1) return false;
  wrappingAdd(state.Soft, random.below(3));
  if (owned(state.CD_ROM)) wrappingAdd(state.Soft, random.below(3));
  return true;
}

void hackerPoints(GameState& state, Random& random) {
  if (state.Status != "Хакер" && state.Status != "Агент ФБР") return;
  // One call in three adds 0 to 3 points.
  if (random.below(3) == 0) wrappingAdd(state.Bonus, random.below(4));
}

bool monthStart(const GameState& state) {
  // A new game also stands at hour 0 of day 1, so this means a crossed month only after
  // advanceHour has run.
  return state.Hour == 0 && state.Day == 1;
}

std::optional<int> promotion(GameState& state, int fromCheck, bool finalFormShown) {
  // To go on after a dialog, pass the returned number plus one. A Чайник with Bonus 40, Hack_Cool
  // 200 and the right system gets check 1 first, then check 3 on the next call.
  for (int check = fromCheck; check <= 4; ++check) {
    if (!promotionDue(state, check, finalFormShown)) continue;
    applyPromotion(state, check);
    return check;
  }
  return std::nullopt;
}

HourReport endOfHour(GameState& state, Random& random) {
  HourReport report;
  report.bankrupt = bankrupt(state);
  // Runs before moodDecay, so that the decay starts from the mood that being broke has left.
  brokeMood(state);
  report.depression = moodDecay(state);
  report.softGrew = growSoftware(state, random);
  hackerPoints(state, random);
  report.monthStart = monthStart(state);
  return report;
}

}  // namespace core::clock
