// The jobs on offer: which rank may take which, hiring in the first half of a month, and the
// window's blinking caption and advice.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/game_state.h"

namespace work::jobs {

struct JobOffer {
  std::string_view work;     // what `Work` holds; the clock pays the wage by this name
  int workPay;               // the nominal rate written into `Work_Pay`
  std::string_view labWork;  // the main window's read-out
  std::string_view button;   // the button's caption
  // Offered to every rank but the lowest `lowestRanksRefused` of the ladder ...
  int lowestRanksRefused;
  // ... or, when set, to this one rank alone.
  std::string_view onlyRank;
};

inline constexpr std::size_t kJobCount = 5;

// The five jobs in the order of their buttons. The read-out of the locksmith starts with a
// Latin "C"; his button has the Cyrillic one.
inline constexpr std::array<JobOffer, kJobCount> kOffers = {{
    {"Дворник", 10, "Дворник  /10$ в день", "Дворник  /10$ в день", 0, ""},
    {"Слесарь", 20, "Cлесарь  /20$ в день", "Слесарь  /20$ в день", 1, ""},
    {"Программист", 30, "Программист  /30$ в день", "Программист  /30$ в день", 2, ""},
    {"Сисадмин", 50, "Сисадмин  /40$ в день", "Сисадмин  /40$ в день", 3, ""},
    {"Крутой хакер", 100, "Крутой хакер  /70$ в день", "Крутой хакер  /70$ в день", 0, "Хакер"},
}};

inline constexpr std::string_view kCaption = "Работа";

bool offeredTo(const JobOffer& job, std::string_view status);

// Which of the five jobs the player's rank is offered now. The window only ever enables
// from this, so a job once offered stays on offer for the run.
std::array<bool, kJobCount> offered(const core::GameState& state);

// Jobs change hands only from the 1st to the 15th.
bool hiringOpen(const core::GameState& state);

// Takes the job of the given button (0 for the first); nullptr when hiring is closed.
const JobOffer* hire(core::GameState& state, std::size_t index);

// The caption right after hiring: "Работа - " and the job.
std::string hiredCaption(const JobOffer& job);

// The next caption of the blink: plain "Работа" after anything else, and the job held after
// plain "Работа".
std::string blinkCaption(std::string_view current, const core::GameState& state);

// The three lines of advice for the day of the month.
std::array<std::string_view, 3> advice(const core::GameState& state);

}  // namespace work::jobs
