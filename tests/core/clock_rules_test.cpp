/*
 * Exercises the hourly rules of the game: time and wages, promotions, virus attacks, bankruptcy,
 * mood, software growth and hacker points. The rules are free functions that share one GameState,
 * so a test sets a few fields, calls a rule and reads the record back. Several rules read what
 * another has written: the mood decay depends on the idle hours that the clock counts, and a
 * promotion check sees the rank set by the one before. For the random rules a second generator
 * with the same seed repeats the expected draws, which fixes their number and order as well as the
 * outcome.
 */
#include "core/clock_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ladders.h"
#include "seed_search.h"

namespace core {
namespace {

using testing::sameStream;
using testing::seedWhere;

// Owns just the three parts that a virus attack and software growth both require. The CD-ROM stays
// absent, so tests that need its extra draw add it themselves.
GameState withComputer() {
  GameState state;
  state.Computer = "386DX-40";
  state.Memory = "4Mb";
  state.HDD = "210Mb";
  return state;
}

// --- The calendar ---

TEST(ClockHour, RollsTheCalendar) {
  struct Case {
    int day, month, year, hour;
    int newDay, newMonth, newYear, newHour;
    bool monthStart;
  };
  // Every month has 30 days, so 30.1 at 23:00 becomes 1.2 at 0:00, and 30.12.1998 becomes
  // 1.1.1999.
  const Case cases[] = {
      {1, 1, 1998, 0, 1, 1, 1998, 1, false},   {1, 1, 1998, 22, 1, 1, 1998, 23, false},
      {1, 1, 1998, 23, 2, 1, 1998, 0, false},  {29, 5, 1998, 23, 30, 5, 1998, 0, false},
      {30, 1, 1998, 23, 1, 2, 1998, 0, true},  {30, 11, 1999, 23, 1, 12, 1999, 0, true},
      {30, 12, 1998, 23, 1, 1, 1999, 0, true}, {30, 12, 1998, 22, 30, 12, 1998, 23, false},
  };
  for (const Case& c : cases) {
    GameState state;
    state.Day = c.day;
    state.Month = c.month;
    state.Year = c.year;
    state.Hour = c.hour;
    // Starting from 500, which has nothing to do with the date, shows that the total is simply
    // counted up.
    state.Total_Hours = 500;
    clock::advanceHour(state);
    const std::string where = std::to_string(c.day) + "." + std::to_string(c.month) + "." +
                              std::to_string(c.year) + " " + std::to_string(c.hour) + ":00";
    EXPECT_EQ(state.Day, c.newDay) << where;
    EXPECT_EQ(state.Month, c.newMonth) << where;
    EXPECT_EQ(state.Year, c.newYear) << where;
    EXPECT_EQ(state.Hour, c.newHour) << where;
    EXPECT_EQ(state.Total_Hours, 501) << where;
    // Asked after the step, and true only for hour 0 of day 1. The first row lands on day 1 at
    // hour 1 and is no longer a month start, so the monthly work cannot be triggered twice in a
    // day.
    EXPECT_EQ(clock::monthStart(state), c.monthStart) << where;
  }
}

TEST(ClockHour, AYearIsTwelveMonthsOfThirtyDays) {
  GameState state;
  // 12 months of 30 days are 360 days or 8640 hours, which bring a new record from 1.1.1998 to
  // 1.1.1999 at 0:00. The range checks inside the loop stop at the first hour that leaves the
  // calendar.
  for (int hour = 0; hour < 360 * 24; ++hour) {
    clock::advanceHour(state);
    ASSERT_GE(state.Hour, 0);
    ASSERT_LE(state.Hour, 23);
    ASSERT_GE(state.Day, 1);
    ASSERT_LE(state.Day, 30);
  }
  EXPECT_EQ(state.Day, 1);
  EXPECT_EQ(state.Month, 1);
  EXPECT_EQ(state.Year, 1999);
  EXPECT_EQ(state.Hour, 0);
  EXPECT_EQ(state.Total_Hours, 360 * 24);
}

TEST(ClockHour, IdleHoursGrowOnlyWhileLiving) {
  for (bool live : {true, false}) {
    GameState state;
    state.Live_Mode = live;
    state.Idle_Hours = 5;
    for (int i = 0; i < 10; ++i)
      clock::advanceHour(state);
    // Ten steps from 5 give 15 in the living mode. Without it the counter is frozen, not reset.
    EXPECT_EQ(state.Idle_Hours, live ? 15 : 5) << live;
  }
}

// A loaded game may hold any 32-bit value: the clock's counters wrap around at the top, as the
// game's integers always did, instead of overflowing.
TEST(ClockHour, CountersWrapAtTheTopOf32Bits) {
  GameState state;
  // This hour is not taken for midnight: it is stepped like any other number and wraps, instead of
  // becoming 0.
  state.Hour = INT32_MAX;
  state.Total_Hours = INT32_MAX;
  state.Idle_Hours = INT32_MAX;
  clock::advanceHour(state);
  EXPECT_EQ(state.Hour, INT32_MIN);
  EXPECT_EQ(state.Total_Hours, INT32_MIN);
  EXPECT_EQ(state.Idle_Hours, INT32_MIN);

  GameState midnight;
  midnight.Hour = 23;
  midnight.Day = INT32_MAX;
  midnight.Work = "Крутой хакер";
  // The default mood earns the full 70. Eleven of it carry the money from INT32_MAX - 10 over to
  // INT32_MIN, and the other 59 are counted up from there.
  midnight.Money = INT32_MAX - 10;
  clock::advanceHour(midnight);
  EXPECT_EQ(midnight.Day, INT32_MIN);
  EXPECT_EQ(midnight.Money, INT32_MIN + 59);

  GameState newYear;
  newYear.Hour = 23;
  newYear.Day = 30;
  newYear.Month = 12;
  // Day 30 of month 12 at 23:00 carries through day and month, so that the year is stepped too.
  newYear.Year = INT32_MAX;
  clock::advanceHour(newYear);
  EXPECT_EQ(newYear.Year, INT32_MIN);

  GameState lastMonth;
  lastMonth.Hour = 23;
  lastMonth.Day = 30;
  // The month is stepped from the end of day 30 and wraps by itself, since only the step past 12
  // turns the year.
  lastMonth.Month = INT32_MAX;
  clock::advanceHour(lastMonth);
  EXPECT_EQ(lastMonth.Month, INT32_MIN);
}

// --- Wages ---

TEST(ClockWage, PaidAtMidnightByJobAndMood) {
  struct Job {
    std::string_view work;
    int full, bad;
  };
  // The second number is the pay in a bad mood, half of the full wage in each row.
  const Job jobs[] = {{"Безработный", 0, 0},   {"Дворник", 10, 5},   {"Слесарь", 20, 10},
                      {"Программист", 30, 15}, {"Сисадмин", 40, 20}, {"Крутой хакер", 70, 35}};
  for (const Job& job : jobs) {
    for (std::string_view mood : kMoods) {
      GameState state;
      state.Work = job.work;
      state.Emoc = mood;
      state.Money = 100;
      // One step from 23:00 reaches midnight, the moment when the wage is paid.
      state.Hour = 23;
      const clock::HourResult result = clock::advanceHour(state);
      // Only the two worst moods cut the wage; the normal one still earns it in full.
      const bool badMood = mood == "Плохое" || mood == "Скверное";
      const std::string what = std::string(job.work) + " / " + std::string(mood);
      EXPECT_EQ(state.Money, 100 + (badMood ? job.bad : job.full)) << what;
      // Midnight alone does not set the flag. It tells that a wage was really added, so it stays
      // false for the jobless, and it is still true when a bad mood has halved the pay.
      EXPECT_EQ(result.wagePaid, job.full > 0) << what;
    }
  }
}

TEST(ClockWage, NothingBeforeMidnight) {
  GameState state;
  state.Work = "Крутой хакер";
  // Hours 0 to 22 step to 1 to 23, so no pass of this loop reaches midnight, and the money stays
  // at its starting 60.
  for (int hour = 0; hour < 23; ++hour) {
    state.Hour = hour;
    EXPECT_FALSE(clock::advanceHour(state).wagePaid);
  }
  EXPECT_EQ(state.Money, 60);
}

TEST(ClockWage, TheMonthsLastWageComesBeforeTheBudget) {
  GameState state;
  state.Work = "Дворник";
  state.Day = 30;
  state.Hour = 23;
  EXPECT_TRUE(clock::advanceHour(state).wagePaid);
  // The starting 60 plus a wage of 10. The money is already in the record when monthStart turns
  // true, so a budget drawn up on that signal counts the last day's pay.
  EXPECT_EQ(state.Money, 70);
  EXPECT_TRUE(clock::monthStart(state));
}

TEST(ClockWage, AJobNotInTheTablePaysNothing) {
  GameState state;
  // This is the name of a rank and not of a job. An unknown job counts as unpaid work and causes
  // no failure.
  state.Work = "Хакер";
  state.Hour = 23;
  EXPECT_FALSE(clock::advanceHour(state).wagePaid);
  EXPECT_EQ(state.Money, 60);
}

// --- Promotions ---

struct PromotionCase {
  std::string_view status;
  int bonus;
  int hackCool;
  std::string_view systema;
  // Passed on as the last argument of promotionDue. When it is true the fourth check is held back,
  // even if the rank and points would allow it.
  bool finalForm;
  std::array<bool, 4> due;  // checks 1..4
};

// The rows stand on both sides of each border. A newbie passes check 1 with 30 to 58 points,
// newbies and users pass check 2 with 60 to 88, and check 3 wants OS/2 together with either more
// than 120 points or a coolness of 200. Check 4 asks for a hacker with 200 points and does not
// care about the system.
TEST(ClockPromotion, WhichChecksApply) {
  constexpr std::string_view os2 = "OS/2 5.0 Warp";
  constexpr std::string_view win = "Windows 95";
  const PromotionCase cases[] = {
      {"Чайник", 29, 0, win, false, {false, false, false, false}},
      {"Чайник", 30, 0, win, false, {true, false, false, false}},
      {"Чайник", 58, 0, win, false, {true, false, false, false}},
      {"Чайник", 59, 0, win, false, {false, false, false, false}},  // the gap
      {"Чайник", 60, 0, win, false, {false, true, false, false}},   // jumps straight on
      {"Чайник", 88, 0, win, false, {false, true, false, false}},
      {"Юзер", 45, 0, win, false, {false, false, false, false}},
      {"Юзер", 60, 0, win, false, {false, true, false, false}},
      {"Юзер", 89, 0, os2, false, {false, false, false, false}},  // the second gap
      {"Юзер", 120, 0, os2, false, {false, false, false, false}},
      {"Юзер", 121, 0, os2, false, {false, false, true, false}},
      {"Юзер", 121, 0, win, false, {false, false, false, false}},
      {"Программист", 45, 0, win, false, {false, false, false, false}},  // never demoted
      {"Программист", 1000, 0, "Windows NT", false, {false, false, false, false}},
      {"Программист", 121, 0, os2, false, {false, false, true, false}},
      {"Сисадмин", 70, 0, win, false, {false, false, false, false}},
      {"Сисадмин", 90, 200, os2, false, {false, false, true, false}},
      {"Юзер", 40, 200, os2, false, {false, false, true, false}},  // coolness alone will do
      {"Юзер", 40, 199, os2, false, {false, false, false, false}},
      {"Юзер", 40, 500, "Пока нет", false, {false, false, false, false}},
      {"Чайник", 50, 200, os2, false, {true, false, true, false}},
      {"Хакер", 130, 300, os2, false, {false, false, false, false}},
      {"Хакер", 199, 0, os2, false, {false, false, false, false}},
      {"Хакер", 200, 0, os2, false, {false, false, false, true}},
      {"Хакер", 200, 0, os2, true, {false, false, false, false}},  // the dialog already won
      {"Хакер", 350, 0, "Пока нет", false, {false, false, false, true}},
      {"Агент ФБР", 250, 250, os2, false, {false, false, false, false}},
      {"Агент ФБР", 40, 0, win, false, {false, false, false, false}},
  };
  for (const PromotionCase& c : cases) {
    GameState state;
    state.Status = c.status;
    state.Bonus = c.bonus;
    state.Hack_Cool = c.hackCool;
    state.Systema = c.systema;
    for (int check = 1; check <= 4; ++check) {
      // The checks are numbered from 1 and the array from 0. Each is asked about the unchanged
      // record, so one row may have two of them due, as the newbie with 50 points and coolness 200
      // has checks 1 and 3.
      EXPECT_EQ(clock::promotionDue(state, check, c.finalForm),
                c.due[static_cast<std::size_t>(check - 1)])
          << c.status << " " << c.bonus << " cool " << c.hackCool << " " << c.systema << " final "
          << c.finalForm << ": check " << check;
    }
  }
}

TEST(ClockPromotion, NoSuchCheck) {
  GameState state;
  // With 40 points a newbie is due for check 1, so the refusals below come from the check number
  // and not from the record.
  state.Bonus = 40;
  for (int check : {0, 5, -1})
    EXPECT_FALSE(clock::promotionDue(state, check, false));
}

TEST(ClockPromotion, EachCheckSetsRankAndVirusOdds) {
  struct Case {
    int check;
    std::string_view status;
    int odds;
  };
  const Case cases[] = {{1, "Юзер", 180}, {2, "Программист", 220}, {3, "Хакер", 500}};
  for (const Case& c : cases) {
    GameState state;
    // The record is new, with no points at all, and is promoted all the same. applyPromotion does
    // not look at the conditions, so its caller has to ask promotionDue first.
    clock::applyPromotion(state, c.check);
    EXPECT_EQ(state.Status, c.status);
    EXPECT_EQ(state.Virus_Odds, c.odds);
  }
}

TEST(ClockPromotion, TheLastStepIsTheDialogs) {
  GameState state;
  state.Status = "Хакер";
  state.Bonus = 220;
  state.Virus_Odds = 530;
  // Check 4 can be due, but applying it changes neither rank nor odds. The rank after hacker must
  // be given elsewhere.
  clock::applyPromotion(state, 4);
  EXPECT_EQ(state.Status, "Хакер");
  EXPECT_EQ(state.Virus_Odds, 530);
}

// One hour's promotions as the clock runs them: each check sees what the one before did.
std::string promoteOnce(GameState& state) {
  std::string shown;
  for (int check = 1; check <= 4; ++check) {
    // Asking and applying must alternate within the loop. If all the questions came first, a later
    // check would judge the rank from before the promotion.
    if (clock::promotionDue(state, check, false)) {
      clock::applyPromotion(state, check);
      shown += std::to_string(check);
    }
  }
  return shown;
}

TEST(ClockPromotion, SeveralStepsInOneHour) {
  GameState state;
  state.Bonus = 50;
  state.Hack_Cool = 200;
  state.Systema = "OS/2 5.0 Warp";
  // With 50 points check 1 makes the newbie a user. Check 2 needs 60 and is passed over, then
  // coolness 200 with OS/2 lets check 3 make a hacker. Check 4 needs 200 points, so the hour ends
  // there.
  EXPECT_EQ(promoteOnce(state), "13");
  EXPECT_EQ(state.Status, "Хакер");
  EXPECT_EQ(state.Virus_Odds, 500);
  EXPECT_EQ(promoteOnce(state), "");
}

TEST(ClockPromotion, PointsAloneNeverMakeAHacker) {
  GameState state;
  // The points rise one at a time, so neither gap is jumped: 30 makes a user and 60 a programmer.
  // The record has no system, check 3 is therefore never due, and without the hacker's rank check
  // 4 is closed too.
  for (int bonus = 0; bonus <= 400; ++bonus) {
    state.Bonus = bonus;
    promoteOnce(state);
  }
  EXPECT_EQ(state.Status, "Программист");
  EXPECT_EQ(state.Virus_Odds, 220);
}

// --- Random virus attack ---

struct VirusCase {
  // Names the row in a failure message and has no part in the rule.
  std::string_view why;
  std::string_view status;
  bool alreadyAttacking;
  bool scanShown;
  std::string_view missing;  // which of computer, memory, hard disk is not owned
  // The expected answer for a draw of 50, the one number that starts an attack.
  bool due;
};

void removePart(GameState& state, std::string_view part) {
  // A part is taken away by writing kNone into its slot, the value that stands for nothing owned.
  // A name that matches none of the three, such as the empty one in the table, leaves the record
  // as it is.
  if (part == "Computer") state.Computer = kNone;
  if (part == "Memory") state.Memory = kNone;
  if (part == "HDD") state.HDD = kNone;
}

TEST(ClockVirus, AttackOnAFiftyWhenNothingStandsInTheWay) {
  const VirusCase cases[] = {
      {"user", "Юзер", false, false, "", true},
      {"newbie", "Чайник", false, false, "", true},
      {"agent", "Агент ФБР", false, false, "", true},
      {"hacker", "Хакер", false, false, "", false},
      {"attack running", "Юзер", true, false, "", false},
      {"scanning", "Юзер", false, true, "", false},
      {"no computer", "Юзер", false, false, "Computer", false},
      {"no memory", "Юзер", false, false, "Memory", false},
      {"no hard disk", "Юзер", false, false, "HDD", false},
  };
  // Searches for a seed whose first draw below 150 is 50. With it every row gets the winning
  // number, so a refusal can only come from the rank, a running attack, the scan or a lost part.
  const std::uint64_t fifty = seedWhere([](Random& r) { return r.below(150) == 50; });
  for (const VirusCase& c : cases) {
    GameState state = withComputer();
    state.Status = c.status;
    state.Virus_Attack = c.alreadyAttacking;
    removePart(state, c.missing);
    Random random(fifty);
    EXPECT_EQ(clock::virusAttackDue(state, random, c.scanShown), c.due) << c.why;
    // The question has a side effect: a due attack is also switched on in the record. An attack
    // already running is not reported again, but it is not switched off either.
    EXPECT_EQ(state.Virus_Attack, c.due || c.alreadyAttacking) << c.why;

    // The number is drawn whether or not anything else allows an attack.
    Random twin(fifty);
    twin.below(150);
    EXPECT_TRUE(sameStream(random, twin)) << c.why;
  }
}

TEST(ClockVirus, AnyOtherNumberIsQuiet) {
  // The record would allow an attack, so 49, right next to the winning number, is the only thing
  // that prevents it.
  const std::uint64_t other = seedWhere([](Random& r) { return r.below(150) == 49; });
  GameState state = withComputer();
  Random random(other);
  EXPECT_FALSE(clock::virusAttackDue(state, random, false));
  EXPECT_FALSE(state.Virus_Attack);
}

TEST(ClockVirus, DrawnEvenWithoutAComputer) {
  GameState state;
  state.Status = "Хакер";
  Random random(3);
  Random twin(3);
  for (int i = 0; i < 300; ++i) {
    // Rank, absent parts and the scan all forbid an attack here, yet each call takes its one draw.
    // If a blocked call skipped it, the later random events of the same seed would shift.
    EXPECT_FALSE(clock::virusAttackDue(state, random, true));
    twin.below(150);
  }
  EXPECT_TRUE(sameStream(random, twin));
}

// --- Bankruptcy and mood ---

TEST(ClockEnding, BankruptOnlyBeyondAHundredOfDebt) {
  // The border itself is still solvent: -100 goes on and -101 ends the game.
  const std::pair<int, bool> cases[] = {
      {60, false}, {0, false}, {-100, false}, {-101, true}, {-5000, true}};
  for (const auto& [money, broke] : cases) {
    GameState state;
    state.Money = money;
    EXPECT_EQ(clock::bankrupt(state), broke) << money;
  }
}

TEST(ClockMood, BrokeSpoilsTheMood) {
  struct Case {
    int money;
    std::string_view before, after;
  };
  // The rule acts on exactly 0, so a debt of 1 leaves the mood alone. It also does not lift the
  // worst mood up to the bad one.
  const Case cases[] = {
      {0, "Отличное", "Плохое"},  {0, "Хорошее", "Плохое"},    {0, "Нормальное", "Плохое"},
      {0, "Плохое", "Плохое"},    {0, "Скверное", "Скверное"}, {1, "Отличное", "Отличное"},
      {-1, "Хорошее", "Хорошее"},
  };
  for (const Case& c : cases) {
    GameState state;
    state.Money = c.money;
    state.Emoc = c.before;
    clock::brokeMood(state);
    EXPECT_EQ(state.Emoc, c.after) << c.money << " " << c.before;
  }
}

TEST(ClockMood, SinksAtTheIdleMarks) {
  struct Case {
    int idle;
    std::array<std::string_view, 5> after;  // for the moods from best to worst
    bool ending;
  };
  // Each mark sets a ceiling and not a step down. At 100 the best mood falls to the second, while
  // the second and all below it stay. At 150 the first two both fall to the normal one.
  const Case cases[] = {
      {100, {"Хорошее", "Хорошее", "Нормальное", "Плохое", "Скверное"}, false},
      {150, {"Нормальное", "Нормальное", "Нормальное", "Плохое", "Скверное"}, false},
      {200, {"Плохое", "Плохое", "Плохое", "Плохое", "Скверное"}, false},
      {270, {"Скверное", "Скверное", "Скверное", "Скверное", "Скверное"}, false},
      {400, {"Скверное", "Скверное", "Скверное", "Скверное", "Скверное"}, true},
  };
  for (const Case& c : cases) {
    for (std::size_t i = 0; i < kMoods.size(); ++i) {
      GameState state;
      state.Idle_Hours = c.idle;
      state.Emoc = kMoods[i];
      // The return value reports the ending and not a change of mood: it is false at 270, though
      // four of the moods fall there.
      EXPECT_EQ(clock::moodDecay(state), c.ending) << c.idle << " " << kMoods[i];
      EXPECT_EQ(state.Emoc, c.after[i]) << c.idle << " " << kMoods[i];
    }
  }
}

TEST(ClockMood, OtherIdleHoursLeaveItAlone) {
  // The marks are matched exactly, and one hour to either side does nothing. The rule therefore
  // has to be asked after every hour, since a mark that is stepped over, as from 99 to 101, has no
  // effect later.
  for (int idle : {0, 1, 99, 101, 149, 199, 201, 269, 271, 399, 401, 1000}) {
    GameState state;
    state.Idle_Hours = idle;
    state.Emoc = "Отличное";
    EXPECT_FALSE(clock::moodDecay(state)) << idle;
    EXPECT_EQ(state.Emoc, "Отличное") << idle;
  }
}

// The hour-by-hour road of an idle player, with and without the living mode.
TEST(ClockMood, IdleRoadToDepression) {
  for (bool live : {true, false}) {
    GameState state;
    state.Live_Mode = live;
    state.Emoc = "Отличное";
    int endingAt = 0;
    std::vector<std::string> moods;
    for (int hour = 1; hour <= 500 && endingAt == 0; ++hour) {
      // The clock moves first, so in the living mode the idle count equals the loop's hour when
      // the mood is judged. In the other order each mark would be met an hour late.
      clock::advanceHour(state);
      if (clock::moodDecay(state)) endingAt = hour;
      if (hour == 100 || hour == 150 || hour == 200 || hour == 270) moods.push_back(state.Emoc);
    }
    const std::vector<std::string> expected =
        live ? std::vector<std::string>{"Хорошее", "Нормальное", "Плохое", "Скверное"}
             : std::vector<std::string>(4, "Отличное");
    EXPECT_EQ(moods, expected) << live;
    // The ending comes at hour 400 and stops the loop. Without the living mode the idle count
    // stays at 0, no mark is met, and all 500 hours pass.
    EXPECT_EQ(endingAt, live ? 400 : 0) << live;
    EXPECT_EQ(state.Emoc, live ? "Скверное" : "Отличное") << live;
  }
}

// --- Software growth and hacker points ---

TEST(ClockSoftware, GrowsWithTheDocumentedDraws) {
  int hits = 0;
  for (bool cdRom : {false, true}) {
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
      GameState state = withComputer();
      if (cdRom) state.CD_ROM = "4xSpeed";
      state.Soft = 10;
      Random random(seed);
      const bool rewrite = clock::growSoftware(state, random);

      Random twin(seed);
      int expected = 10;
      // The twin spells out the draws: one below 25, where 1 is a hit, then one below 3, and
      // another below 3 with a CD-ROM. A miss takes only the first. The order matters, since the
      // same seed must leave both generators at the same place.
      const bool hit = twin.below(25) == 1;
      if (hit) {
        expected += twin.below(3);
        if (cdRom) expected += twin.below(3);
      }
      // 6000 runs with one chance in 25 should give about 240 hits, well above the bound checked
      // at the end.
      hits += hit ? 1 : 0;
      ASSERT_EQ(rewrite, hit) << seed;
      ASSERT_EQ(state.Soft, expected) << seed;
      ASSERT_TRUE(sameStream(random, twin)) << seed;
    }
  }
  EXPECT_GT(hits, 100);  // the hit branch was really walked
}

TEST(ClockSoftware, ReadOutIsRewrittenEvenWhenNothingWasAdded) {
  const std::uint64_t seed =
      seedWhere([](Random& r) { return r.below(25) == 1 && r.below(3) == 0 && r.below(3) == 0; });
  GameState state = withComputer();
  state.CD_ROM = "16xSpeed";
  Random random(seed);
  EXPECT_TRUE(clock::growSoftware(state, random));
  EXPECT_EQ(state.Soft, 0);
}

TEST(ClockSoftware, NeedsComputerMemoryAndDisk) {
  for (std::string_view missing : {"Computer", "Memory", "HDD"}) {
    GameState state = withComputer();
    state.CD_ROM = "4xSpeed";
    removePart(state, missing);
    Random random(11);
    for (int i = 0; i < 200; ++i)
      EXPECT_FALSE(clock::growSoftware(state, random)) << missing;
    EXPECT_EQ(state.Soft, 0);
    // Without a full set of parts nothing is drawn, unlike the virus attack, which draws in any
    // case. After 200 calls the generator must still match a new one with the same seed.
    Random untouched(11);
    EXPECT_TRUE(sameStream(random, untouched)) << missing;
  }
}

TEST(ClockHackerPoints, OnlyHackersAndAgentsDraw) {
  struct Case {
    std::string_view status;
    bool draws;
  };
  const Case cases[] = {{"Чайник", false},   {"Юзер", false}, {"Программист", false},
                        {"Сисадмин", false}, {"Хакер", true}, {"Агент ФБР", true}};
  for (const Case& c : cases) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
      GameState state;
      state.Status = c.status;
      state.Bonus = 130;
      Random random(seed);
      clock::hackerPoints(state, random);

      Random twin(seed);
      int expected = 130;
      // The rank is tested before the draw, so for the four lower ranks the twin takes nothing.
      // The others draw below 3, and only a 0 leads to the second draw for the points.
      if (c.draws && twin.below(3) == 0) expected += twin.below(4);
      ASSERT_EQ(state.Bonus, expected) << c.status << " " << seed;
      ASSERT_TRUE(sameStream(random, twin)) << c.status << " " << seed;
    }
  }
}

TEST(ClockSoftware, SoftAndPointsWrapAtTheTopOf32Bits) {
  const std::uint64_t seed = seedWhere([](Random& r) {
    // The first three draws belong to the software, a hit with 2 and 2 more, and the last two to
    // the points, a 0 and then 3. Both calls share one generator, so growSoftware has to come
    // first.
    return r.below(25) == 1 && r.below(3) == 2 && r.below(3) == 2 && r.below(3) == 0 &&
           r.below(4) == 3;
  });
  GameState state = withComputer();
  state.CD_ROM = "16xSpeed";
  state.Soft = INT32_MAX;
  state.Status = "Хакер";
  state.Bonus = INT32_MAX;
  Random random(seed);
  EXPECT_TRUE(clock::growSoftware(state, random));
  clock::hackerPoints(state, random);
  // INT32_MAX + 4 wraps to INT32_MIN + 3, and the 3 points added to Bonus wrap to INT32_MIN + 2.
  EXPECT_EQ(state.Soft, INT32_MIN + 3);
  EXPECT_EQ(state.Bonus, INT32_MIN + 2);
}

TEST(ClockHackerPoints, UpToThreePointsAnHour) {
  GameState state;
  state.Status = "Хакер";
  Random random(8);
  int previous = state.Bonus;
  bool gained = false;
  for (int i = 0; i < 1000; ++i) {
    clock::hackerPoints(state, random);
    EXPECT_LE(state.Bonus - previous, 3);
    EXPECT_GE(state.Bonus, previous);
    // Remembers whether the largest gain ever came up. Without this the two bounds above would
    // also hold for a rule that adds nothing.
    gained = gained || state.Bonus - previous == 3;
    previous = state.Bonus;
  }
  EXPECT_TRUE(gained);
}

}  // namespace
}  // namespace core
