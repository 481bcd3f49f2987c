/*
 * Rules that read and change the shared game state for the main window and report through their
 * return values, leaving every control to the caller. Progress through the hidden word is kept in
 * the state between key presses, so each call handles just one letter.
 */
#include "main/main_rules.h"

#include "core/ladders.h"
#include "core/wrapping.h"

namespace game::main_rules {

bool hiddenWordKey(core::GameState& state, char32_t upper) {
  switch (upper) {
    case U'B':
      state.Cheat_Step1 = true;
      state.Cheat_Time = state.Total_Hours;
      return false;
    case U'A':
      if (state.Cheat_Step1) state.Cheat_Step2 = true;
      return false;
    case U'K':
      if (state.Cheat_Step2) state.Cheat_Step3 = true;
      return false;
    case U'S':
      // A load in between may have moved the hours anywhere in 32 bits.
      if (!state.Cheat_Step3 ||
          core::wrappingDifference(state.Total_Hours, state.Cheat_Time) >= 4) {
        // With B at hour 10, S still pays at hour 13 (difference 3) but not at hour 14.
        return false;
      }
      state.Cheat_Step4 = true;
      core::wrappingAdd(state.Money, 50);
      return true;
    default:
      return false;
  }
}

std::optional<Refusal> chooseActivity(core::GameState& state, Activity activity) {
  // Reset before the rank check, so a refused choice also ends the idle stretch.
  state.Idle_Hours = 0;
  switch (activity) {
    case Activity::ComputerDeals:
      state.Search_Target = 1;
      break;
    case Activity::JobSearch:
      state.Search_Target = 2;
      break;
    case Activity::Hacking:
      if (state.Status == "Чайник") return Refusal{"Вы должны иметь статус", "не ниже Юзера"};
      break;
    case Activity::Software:
    case Activity::BBS:
    case Activity::Leisure:
      break;
  }
  return std::nullopt;
}

std::optional<std::string> workReadout(std::string_view work) {
  const core::Job* job = core::findJob(work);
  // The wage comes from the job found, so a text without one has no read-out.
  if (!job) return std::nullopt;
  return std::string(work) + " /" + std::to_string(job->dailyWage) + "$ в день";
}

}  // namespace game::main_rules
