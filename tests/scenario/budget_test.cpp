// The month-end settlement: the budget dialog, or silently with "Автобюджет".
#include <gtest/gtest.h>

#include "support/scenario.h"

namespace {

using testing_support::Scenario;

// Day 30, 23:00 with the given job and money; the next tick starts a month.
void lastHourOfTheMonth(Scenario& s, const char* work, int money) {
  // Hour 23 of day 30 is the last of a 30-day month, so one more tick brings midnight, the day's
  // wage and the settlement together.
  s.host.run([&] {
    s.state().Work = work;
    s.state().Money = money;
    s.state().Day = 30;
    s.state().Hour = 23;
  });
}

// Wage first, then the sums: 290 + 10 = 300$ in hand. The month's 30 wages of 10$ also make 300$,
// the tax on them is 30$ and sundries are 15$, so 300 - 30 - 15 = 255$ remain.
TEST(Budget, TheDialogShowsTheMonthAndTakesThePaymentWhenItCloses) {
  Scenario s;
  s.enterName("Вася");
  lastHourOfTheMonth(s, "Дворник", 290);
  s.hours(1);  // the day's wage of 10$ comes first
  ASSERT_EQ(s.topDialog(), &s.form("Form8"));
  EXPECT_EQ(s.control<ui::Label>("Form8", "Label4").text(), "Ваш бюджет равняется - 300$");
  EXPECT_EQ(s.control<ui::Label>("Form8", "Label3").text(), "Вы заработали за месяц - 300$");
  EXPECT_EQ(s.control<ui::Label>("Form8", "Label1").text(),
            "Налог 10% с зарплаты и равняется - 30$");
  EXPECT_EQ(s.control<ui::Label>("Form8", "Label2").text(), "Различные расходы равняются - 15$");
  EXPECT_EQ(s.control<ui::Label>("Form8", "Label5").text(), "После уплаты у вас останется - 255$");
  // The result waits in Budget_Rest while the dialog is open, and becomes Money on closing.
  EXPECT_EQ(s.state().Budget_Rest, 255);
  EXPECT_EQ(s.state().Money, 300) << "paid only when the dialog closes";
  s.hours(3);
  EXPECT_EQ(s.state().Hour, 0) << "the clock waits for the dialog";
  // Closes the window itself, without its button, to show that the payment does not depend on how
  // the dialog is left.
  ASSERT_TRUE(s.host.closeCommand(s.form("Form8")));  // any close pays
  EXPECT_EQ(s.state().Money, 255);
  EXPECT_EQ(s.main().Lab_Money.text(), "255$");
  s.hours(1);
  EXPECT_EQ(s.state().Hour, 1);
}

// The wage makes 930 + 70 = 1000$, and the settlement leaves 650$, so 350$ is paid in the same
// tick.
TEST(Budget, AutomaticSettlementPaysTheSameWithoutADialog) {
  Scenario s;
  s.enterName("Вася");
  ASSERT_TRUE(s.host.menu(s.main().N17));
  EXPECT_TRUE(s.state().Auto_Budget);
  EXPECT_TRUE(s.main().N17.checked());
  lastHourOfTheMonth(s, "Крутой хакер", 930);
  s.hours(1);
  // With no dialog open nothing holds the clock, which is why the next hour counts at once.
  EXPECT_EQ(s.topDialog(), nullptr);
  EXPECT_EQ(s.state().Money, 650);
  EXPECT_EQ(s.state().Month_Money, 1000);
  EXPECT_EQ(s.state().Expenses, 100);
  EXPECT_EQ(s.main().Lab_Money.text(), "650$");
  s.hours(1);
  EXPECT_EQ(s.state().Hour, 1);
}

}  // namespace
