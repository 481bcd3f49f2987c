#include "main/main_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string_view>

namespace game::main_rules {
namespace {

// Types the keys within one game hour; a digit lets that many hours pass.
int moneyAfter(std::u32string_view keys, int startHour = 10) {
  core::GameState s;
  s.Money = 0;
  s.Total_Hours = startHour;
  for (char32_t k : keys) {
    if (k >= U'0' && k <= U'9') {
      s.Total_Hours += static_cast<int>(k - U'0');
      continue;
    }
    hiddenWordKey(s, k);
  }
  return s.Money;
}

TEST(HiddenWord, PaysFiftyForTheWholeWordInOrderWithinFourHours) {
  struct Case {
    std::u32string_view keys;
    int money;
  };
  const Case cases[] = {
      {U"BAKS", 50},
      {U"B3AKS", 50},  // three hours after the B
      {U"B4AKS", 0},   // four is too late
      {U"BAK9S", 0},
      {U"BXAXKXS", 50},  // other keys in between break nothing
      {U"AKS", 0},       // no B
      {U"BKS", 0},       // no A
      {U"BAS", 0},       // no K
      {U"BAKSS", 100},   // the word stays typed: every further S pays
      {U"BAK5S", 0},
      {U"BAK5BS", 50},  // a new B restarts the four hours; the steps already taken stay
      {U"baks", 0},     // the window hands the rule upper case only
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(moneyAfter(cases[i].keys), cases[i].money) << "case " << i;
  }
}

// The B typed in one game, the S after a load of another far off in 32 bits: no overflow.
TEST(HiddenWord, HoursAndMoneyAtTheEdgeOf32Bits) {
  core::GameState s;
  s.Total_Hours = 100;
  hiddenWordKey(s, U'B');
  hiddenWordKey(s, U'A');
  hiddenWordKey(s, U'K');
  s.Total_Hours = INT32_MIN + 1;
  EXPECT_FALSE(hiddenWordKey(s, U'S'));
  s.Total_Hours = INT32_MAX;
  hiddenWordKey(s, U'B');
  s.Total_Hours = INT32_MIN + 1;  // two hours later, on the wrapping clock
  s.Money = INT32_MAX - 9;
  EXPECT_TRUE(hiddenWordKey(s, U'S'));
  EXPECT_EQ(s.Money, INT32_MIN + 40);
}

TEST(HiddenWord, TheSThatPaysSaysSoAndRecordsTheLastStep) {
  core::GameState s;
  EXPECT_FALSE(hiddenWordKey(s, U'B'));
  EXPECT_FALSE(hiddenWordKey(s, U'A'));
  EXPECT_FALSE(hiddenWordKey(s, U'K'));
  EXPECT_FALSE(s.Cheat_Step4);
  const int money = s.Money;
  EXPECT_TRUE(hiddenWordKey(s, U'S'));
  EXPECT_TRUE(s.Cheat_Step4);
  EXPECT_EQ(s.Money, money + 50);
}

TEST(ActivityMenu, HackingIsRefusedToTheLowestRankOnly) {
  for (std::string_view status : {"Чайник", "Юзер", "Программист", "Сисадмин", "Хакер"}) {
    core::GameState s;
    s.Status = std::string(status);
    const auto refusal = chooseActivity(s, Activity::Hacking);
    EXPECT_EQ(refusal.has_value(), status == "Чайник") << status;
    if (refusal) {
      EXPECT_EQ(refusal->line1, "Вы должны иметь статус");
      EXPECT_EQ(refusal->line2, "не ниже Юзера");
    }
  }
}

TEST(ActivityMenu, EveryChoiceRestartsTheIdleHoursAndTellsTheSearchItsTarget) {
  struct Case {
    Activity activity;
    int searchTarget;
  };
  const Case cases[] = {{Activity::ComputerDeals, 1}, {Activity::Software, 0},
                        {Activity::Hacking, 0},       {Activity::BBS, 0},
                        {Activity::JobSearch, 2},     {Activity::Leisure, 0}};
  for (const Case& c : cases) {
    core::GameState s;
    s.Status = "Чайник";
    s.Idle_Hours = 77;
    s.Search_Target = 0;
    const auto refusal = chooseActivity(s, c.activity);
    EXPECT_EQ(s.Idle_Hours, 0) << static_cast<int>(c.activity);
    EXPECT_EQ(s.Search_Target, c.searchTarget) << static_cast<int>(c.activity);
    EXPECT_EQ(refusal.has_value(), c.activity == Activity::Hacking);
  }
}

}  // namespace
}  // namespace game::main_rules
