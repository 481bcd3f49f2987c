/*
 * Checks the lookup tables and small conversions that the other rules build on. Ranks, moods and
 * jobs are found by their exact text, and each lookup has its own answer for a name it does not
 * know. The rest covers the texts shown for money, software, date and hour, and the rounding of
 * halves to the even neighbour.
 */
#include "core/ladders.h"

#include <gtest/gtest.h>

#include <string_view>

#include "core/format.h"
#include "core/rounding.h"

namespace core {
namespace {

TEST(Ladders, OwnedMeansAnythingButNothing) {
  EXPECT_FALSE(owned("Пока нет"));
  EXPECT_TRUE(owned("386DX-40"));
  EXPECT_TRUE(owned("5.3.1998"));
  EXPECT_TRUE(owned(""));  // a player may call a BBS nothing at all
  // The comparison is exact: with a small first letter it is a different text and counts as owned.
  EXPECT_TRUE(owned("пока нет"));
}

TEST(Ladders, RanksClimbFromNewbieToAgent) {
  const std::string_view expected[] = {"Чайник",   "Юзер",  "Программист",
                                       "Сисадмин", "Хакер", "Агент ФБР"};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(rankIndex(expected[i]), i) << expected[i];
  // This is a job and not a rank. An unknown name gives -1, so the result must be checked before
  // it is used as an index.
  EXPECT_EQ(rankIndex("Крутой хакер"), -1);
}

TEST(Ladders, MoodMovesOneStepAndStopsAtTheEnds) {
  struct Case {
    std::string_view mood, up, down;
  };
  // The best mood stays when raised and the worst when lowered. A mood that is not on the ladder
  // comes back unchanged in both directions.
  const Case cases[] = {
      {"Отличное", "Отличное", "Хорошее"}, {"Хорошее", "Отличное", "Нормальное"},
      {"Нормальное", "Хорошее", "Плохое"}, {"Плохое", "Нормальное", "Скверное"},
      {"Скверное", "Плохое", "Скверное"},  {"Весёлое", "Весёлое", "Весёлое"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(moodUp(c.mood), c.up) << c.mood;
    EXPECT_EQ(moodDown(c.mood), c.down) << c.mood;
  }
}

TEST(Ladders, JobTable) {
  struct Case {
    std::string_view work;
    int wage, penalty, rate;
  };
  const Case cases[] = {
      {"Безработный", 0, 0, 0},    {"Дворник", 10, 5, 10},   {"Слесарь", 20, 10, 20},
      {"Программист", 30, 15, 30}, {"Сисадмин", 40, 20, 50}, {"Крутой хакер", 70, 35, 100},
  };
  for (const Case& c : cases) {
    const Job* job = findJob(c.work);
    // Stops the test here, since the lines below read through the pointer.
    ASSERT_NE(job, nullptr) << c.work;
    EXPECT_EQ(job->name, c.work);
    EXPECT_EQ(job->dailyWage, c.wage) << c.work;
    EXPECT_EQ(job->moodPenalty, c.penalty) << c.work;
    EXPECT_EQ(job->nominalRate, c.rate) << c.work;
  }
  // A rank name and an empty one both give a null pointer, which callers have to expect.
  EXPECT_EQ(findJob("Хакер"), nullptr);
  EXPECT_EQ(findJob(""), nullptr);
}

TEST(Format, ReadOuts) {
  EXPECT_EQ(moneyText(60), "60$");
  EXPECT_EQ(moneyText(-15), "-15$");
  EXPECT_EQ(moneyText(0), "0$");
  // No software is shown as the text for nothing owned and not as 0Mb.
  EXPECT_EQ(softText(0), "Пока нет");
  EXPECT_EQ(softText(3), "3Mb");
  EXPECT_EQ(softText(1024), "1024Mb");
  EXPECT_EQ(dateText(5, 3, 1998), "5.3.1998");

  GameState state;
  EXPECT_EQ(dateText(state), "1.1.1998");
  // The hour has no leading zero.
  EXPECT_EQ(hourText(state), "0:00");
  state.Day = 30;
  state.Month = 12;
  state.Year = 2003;
  state.Hour = 23;
  EXPECT_EQ(dateText(state), "30.12.2003");
  EXPECT_EQ(hourText(state), "23:00");
  state.Hour = 7;
  EXPECT_EQ(hourText(state), "7:00");
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double value;
    int rounded;
  };
  // 2.5 goes to 2 and 3.5 to 4, where ordinary rounding would take both up. Negative halves mirror
  // this: -2.5 gives -2.
  const Case cases[] = {{0.0, 0},   {0.5, 0},   {1.5, 2},   {2.5, 2},   {3.5, 4},
                        {-0.5, 0},  {-1.5, -2}, {-2.5, -2}, {2.4, 2},   {2.6, 3},
                        {-2.4, -2}, {-2.6, -3}, {7.0, 7},   {-7.0, -7}, {122.5, 122}};
  for (const Case& c : cases)
    EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
}

TEST(Rounding, FivePercentOfTheMoney) {
  struct Case {
    int money, sundry;
  };
  // Dividing by 100.0 keeps the half that integer division would drop: 110 * 5 / 100.0 is 5.5 and
  // becomes 6, while 130 gives 6.5 and also becomes 6.
  const Case cases[] = {{10, 0},  {30, 2},   {50, 2},  {70, 4},   {110, 6},
                        {130, 6}, {-30, -2}, {100, 5}, {-60, -3}, {1000, 50}};
  for (const Case& c : cases)
    EXPECT_EQ(roundHalfEven(c.money * 5 / 100.0), c.sundry) << c.money;
}

}  // namespace
}  // namespace core
