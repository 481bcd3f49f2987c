// The month-end budget: a tax on the job's nominal pay and 5 % of the money as sundries.
#pragma once

#include "core/game_state.h"

namespace core::budget {

// Nominal daily rate of the player's job; 0 for no job.
int rate(const GameState& state);
// 5 % of the money, to the nearest dollar, exact halves to the even one; negative for debts.
int sundry(int money);

// The five figures the budget dialog shows.
struct Figures {
  int money;
  int earned;  // 30 days of the nominal rate, not what the clock actually paid
  int tax;
  int sundry;
  int rest;
};
Figures figures(const GameState& state);

// The dialog's month: reckoned when it opens, remembering the rest in `Budget_Rest` ...
Figures reckon(GameState& state);
// ... and paid when it closes: the money becomes the rest it showed, whatever came in between.
void pay(GameState& state);

// The same payment without the dialog, remembering what it was reckoned on.
void settleAutomatically(GameState& state);

}  // namespace core::budget
