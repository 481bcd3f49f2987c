/*
 * Checks the job rules directly on GameState values, with no window or running clock. The rank
 * decides which offers are open, the day decides whether hire() accepts and which advice is given,
 * and the job held decides how the caption blinks. hire() is the one that writes, setting Work and
 * Work_Pay together or leaving both alone. The offers are addressed by their index in kOffers, so
 * its order is part of what is tested.
 */
#include "work/jobs_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "core/ladders.h"

namespace work::jobs {
namespace {

using core::GameState;

TEST(JobsTable, TheClockPaysByTheSameNamesAndTheLocksmithReadsInLatin) {
  // An offer whose name findJob does not know would be a job with no entry to pay it by.
  for (const JobOffer& job : kOffers)
    EXPECT_NE(core::findJob(job.work), nullptr) << job.work;
  // The locksmith's read-out begins with the Latin letter, his button with the Cyrillic one.
  EXPECT_EQ(kOffers[1].labWork.substr(0, 1), "C");
  // Two bytes, because a Cyrillic letter takes two in UTF-8 and the Latin one above takes one.
  EXPECT_EQ(kOffers[1].button.substr(0, 2), "С");
}

TEST(JobsOffer, ByRank) {
  struct Case {
    std::string_view status;
    std::array<bool, kJobCount> offered;
  };
  const Case cases[] = {
      {"Чайник", {true, false, false, false, false}},
      {"Юзер", {true, true, false, false, false}},
      {"Программист", {true, true, true, false, false}},
      {"Сисадмин", {true, true, true, true, false}},
      {"Хакер", {true, true, true, true, true}},
      // The agent keeps the hacker's job only because offers are never taken back.
      {"Агент ФБР", {true, true, true, true, false}},
  };
  for (const Case& c : cases) {
    GameState s;
    s.Status = c.status;
    EXPECT_EQ(offered(s), c.offered) << c.status;
  }
}

TEST(JobsHire, OnDaysOneToFifteenOnly) {
  // Index 3 is the sysadmin. Day 15 still hires and day 16 returns null with the state untouched.
  for (int day = 1; day <= 30; ++day) {
    GameState s;
    s.Day = day;
    const JobOffer* job = hire(s, 3);
    if (day <= 15) {
      ASSERT_NE(job, nullptr) << day;
      EXPECT_EQ(job->work, "Сисадмин");
      EXPECT_EQ(s.Work, "Сисадмин");
      EXPECT_EQ(s.Work_Pay, 50);
      EXPECT_TRUE(hiringOpen(s));
    } else {
      EXPECT_EQ(job, nullptr) << day;
      EXPECT_EQ(s.Work, "Безработный") << day;
      EXPECT_EQ(s.Work_Pay, 0) << day;
      EXPECT_FALSE(hiringOpen(s));
    }
  }
}

TEST(JobsHire, AnyJobAlsoALowerOneOrTheSame) {
  GameState s;
  s.Work = "Программист";
  s.Work_Pay = 30;
  // Taking a lower job is allowed, and so is taking the held one again: the second call returns
  // the offer, not null.
  ASSERT_NE(hire(s, 0), nullptr);
  EXPECT_EQ(s.Work, "Дворник");
  EXPECT_EQ(s.Work_Pay, 10);
  ASSERT_NE(hire(s, 0), nullptr);
  EXPECT_EQ(s.Work, "Дворник");
  EXPECT_EQ(hiredCaption(kOffers[4]), "Работа - Крутой хакер");
}

TEST(JobsCaption, BlinksForTheEmployedOnly) {
  struct Case {
    std::string_view work, current, next;
  };
  // From any longer caption the next is plain "Работа", even if it names another job. From the
  // plain one the held job is added, unless it is no known job, like the last row.
  const Case cases[] = {
      {"Безработный", "Работа", "Работа"},
      {"Безработный", "Работа - Дворник", "Работа"},
      {"Дворник", "Работа", "Работа - Дворник"},
      {"Дворник", "Работа - Дворник", "Работа"},
      {"Слесарь", "Работа", "Работа - Слесарь"},
      {"Программист", "Работа", "Работа - Программист"},
      {"Сисадмин", "Работа", "Работа - Сисадмин"},
      {"Крутой хакер", "Работа", "Работа - Крутой хакер"},
      {"Крутой хакер", "Работа - Сисадмин", "Работа"},
      {"Космонавт", "Работа", "Работа"},
  };
  for (const Case& c : cases) {
    GameState s;
    s.Work = c.work;
    EXPECT_EQ(blinkCaption(c.current, s), c.next) << c.work << " / " << c.current;
  }
}

TEST(JobsAdvice, SwitchesOnTheSixteenth) {
  GameState s;
  const std::array<std::string_view, 3> early = {"Выберите интересу-", "ющую вас работу или",
                                                 "свалите отсюда"};
  const std::array<std::string_view, 3> late = {"Сменить работу", "можно только до",
                                                "15 числа месяца"};
  // One state serves all days, since the advice depends on the day alone.
  for (int day = 1; day <= 30; ++day) {
    s.Day = day;
    EXPECT_EQ(advice(s), day < 16 ? early : late) << day;
  }
}

}  // namespace
}  // namespace work::jobs
