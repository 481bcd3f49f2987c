/*
 * Reckons the month-end settlement from the job's nominal rate and the money in hand. The dialog
 * calls reckon and later pay, which relies on the stored Budget_Rest; settleAutomatically needs no
 * earlier call.
 */
#include "core/budget_rules.h"

#include "core/ladders.h"
#include "core/rounding.h"

namespace core::budget {

int rate(const GameState& state) {
  const Job* job = findJob(state.Work);
  return job ? job->nominalRate : 0;
}

// Reckoned in floating point, so that any money a loaded game holds has its 5 %.
int sundry(int money) {
  return roundHalfEven(static_cast<double>(money) * 5 / 100.0);
}

Figures figures(const GameState& state) {
  const int r = rate(state);
  const int s = sundry(state.Money);
  // With 1000 in hand and a rate of 30: earned 900, tax 90, sundry 50, rest 860.
  return {state.Money, 30 * r, 3 * r, s, state.Money - s - 3 * r};
}

Figures reckon(GameState& state) {
  const Figures f = figures(state);
  state.Budget_Rest = f.rest;
  return f;
}

void pay(GameState& state) {
  state.Money = state.Budget_Rest;
}

void settleAutomatically(GameState& state) {
  state.Expenses = rate(state);
  state.Month_Money = state.Money;
  state.Money = state.Money - sundry(state.Money) - 3 * state.Expenses;
}

}  // namespace core::budget
