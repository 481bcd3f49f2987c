/*
 * Checks the monthly reckoning: sundries of five percent, tax on the month's earnings, and the
 * rest left to the player. The figures are first computed from the record without touching it, and
 * the automatic settlement must then arrive at the same rest. The second group follows the
 * two-step way, where the rest is stored in the record first and paid later.
 */
#include "core/budget_rules.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(BudgetRules, SundriesRoundHalfToEven) {
  // 50 gives 2.5 and goes down to 2, while 30 gives 1.5 and goes up to 2. The 32-bit limits check
  // that taking five percent does not overflow.
  const std::pair<int, int> cases[] = {{10, 0},
                                       {30, 2},
                                       {50, 2},
                                       {70, 4},
                                       {110, 6},
                                       {130, 6},
                                       {-30, -2},
                                       {-60, -3},
                                       {100, 5},
                                       {0, 0},
                                       {INT32_MAX, 107374182},
                                       {INT32_MIN, -107374182}};
  for (auto [money, sundry] : cases)
    EXPECT_EQ(core::budget::sundry(money), sundry) << money;
}

TEST(BudgetRules, FiguresAndAutomaticSettlementAgree) {
  const struct {
    const char* work;
    int money;
    int earned, tax, sundry, rest;
  } cases[] = {{"Безработный", 100, 0, 0, 5, 95},
               {"Дворник", 300, 300, 30, 15, 255},
               {"Крутой хакер", 1000, 3000, 300, 50, 650},
               {"Сисадмин", 200, 1500, 150, 10, 40},
               {"Безработный", -60, 0, 0, -3, -57}};
  // For 1000 in hand and 3000 earned, the rest is 1000 - 300 - 50 = 650. The earnings only set the
  // tax and are not added again.
  for (const auto& c : cases) {
    core::GameState s;
    s.Work = c.work;
    s.Money = c.money;
    const auto f = core::budget::figures(s);
    EXPECT_EQ(f.money, c.money);
    EXPECT_EQ(f.earned, c.earned) << c.work;
    EXPECT_EQ(f.tax, c.tax) << c.work;
    EXPECT_EQ(f.sundry, c.sundry) << c.work;
    EXPECT_EQ(f.rest, c.rest) << c.work;
    core::budget::settleAutomatically(s);
    EXPECT_EQ(s.Money, c.rest);
    // Month_Money keeps the balance from before the settlement.
    EXPECT_EQ(s.Month_Money, c.money);
    EXPECT_EQ(s.Expenses, c.tax / 3);
  }
}

}  // namespace

namespace {

// The dialog pays what it showed when it opened, even when the money moved while it was up
// (a wage at midnight, the hidden key word).
TEST(BudgetRules, TheDialogPaysTheRestItShowed) {
  core::GameState s;
  s.Work = "Дворник";
  s.Money = 300;
  const auto f = core::budget::reckon(s);
  EXPECT_EQ(f.rest, 255);
  EXPECT_EQ(s.Budget_Rest, 255);
  EXPECT_EQ(s.Money, 300) << "reckoning pays nothing yet";
  // The balance is now 350, yet paying sets it to the stored 255 and does not subtract 45 from it.
  s.Money += 50;
  core::budget::pay(s);
  EXPECT_EQ(s.Money, 255);
  core::budget::pay(s);
  EXPECT_EQ(s.Money, 255) << "paying twice takes nothing more";
}

}  // namespace
