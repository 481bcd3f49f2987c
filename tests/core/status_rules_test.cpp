/*
 * Checks the hourly status rules on a bare `GameState`, with no window involved: starting tips,
 * the message box and its expiry, the loss of the antivirus, and the texts of two endings. Posting
 * links the first two, since it records the hour for the expiry and silences the tips. The loss
 * rule draws random numbers, so its tests search for a seed that gives the wanted draws, and one
 * replays them on a second generator to check how many were taken.
 */
#include "core/status_rules.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "seed_search.h"

namespace core {
namespace {

using testing::sameStream;
using testing::seedWhere;

TEST(StartTips, TheTipOfEachHour) {
  struct Case {
    int hour;
    std::string_view line1, line2;
  };
  const Case cases[] = {
      {4, "Для начала вам следует", "купить простой компьютер"},
      {13, "Затем установите опера-", "ционную систему на комп"},
      {25, "Не забудьте устроиться", "на какую-нибудь работу"},
      {40, "Также следует установить", "среду программирования"},
      {60, "Иногда можно и хорошо", "развлечься X:)"},
      {70, "Дополнительные очки при-", "носит создание своей BBS"},
      {80, "Всегда имейте свежий", "антивирус - пригодится"},
      {90, "Антивирус можно беспла-", "тно скачать с OrvoBBS"},
      {97, "", ""},
      {100, "А вообще, думайте дальше", "сами - вперед и с песней :)"},
  };
  // Hour 97 does have a tip, made of two empty lines, while 96 and 98 have none. `has_value()`
  // must therefore be checked apart from the text.
  for (const Case& c : cases) {
    const auto tip = status::startTip(c.hour);
    ASSERT_TRUE(tip.has_value()) << c.hour;
    EXPECT_EQ(tip->line1, c.line1) << c.hour;
    EXPECT_EQ(tip->line2, c.line2) << c.hour;
  }
}

TEST(StartTips, OtherHoursWriteNothing) {
  for (int hour : {0, 1, 3, 5, 12, 14, 39, 96, 98, 99, 101, 200, 1004}) {
    EXPECT_FALSE(status::startTip(hour).has_value()) << hour;
  }
}

TEST(StartTips, SilentOnceSomethingWasPosted) {
  GameState state;
  state.Total_Hours = 4;
  EXPECT_TRUE(status::startTip(state).has_value());
  status::postMessage(state);
  for (int hour : {4, 13, 97, 100}) {
    state.Total_Hours = hour;
    EXPECT_FALSE(status::startTip(state).has_value()) << hour;
  }
}

TEST(Messages, PostRemembersTheHour) {
  GameState state;
  state.Total_Hours = 120;
  status::postMessage(state);
  EXPECT_TRUE(state.Mes_Shown);
  EXPECT_EQ(state.Mes_Time, 120);
}

// Runs the hourly expiry from `from` to `to` and returns the hours at which the box emptied.
std::vector<int> expiries(GameState& state, int from, int to, int repostAt = -1) {
  std::vector<int> hours;
  for (int hour = from; hour <= to; ++hour) {
    state.Total_Hours = hour;
    // The repost comes before the expiry check of the same hour, so that check already sees the
    // new post time. The default of -1 matches no hour.
    if (hour == repostAt) status::postMessage(state);
    if (status::expireMessage(state)) hours.push_back(hour);
  }
  return hours;
}

TEST(Messages, ClearedExactlyTenHoursAfterTheLastPost) {
  GameState state;
  state.Total_Hours = 120;
  status::postMessage(state);
  // Posted at 120, the box empties at 120 + 10 = 130. The list holds a single hour, so the rule
  // does not fire again up to hour 200.
  EXPECT_EQ(expiries(state, 121, 200), std::vector<int>{130});
  // The time is reset, but `Mes_Shown` stays true, so an expired message still counts as posted.
  EXPECT_EQ(state.Mes_Time, 0);
  EXPECT_TRUE(state.Mes_Shown);

  GameState reposted;
  reposted.Total_Hours = 120;
  status::postMessage(reposted);
  // The post at 125 replaces the one at 120: nothing happens at 130, and the box empties at 135.
  EXPECT_EQ(expiries(reposted, 121, 200, 125), std::vector<int>{135});
}

TEST(Messages, NothingExpiresBeforeTheFirstPost) {
  GameState state;
  // Hour 10 is in the range: it would match if a post time of 0 counted as a post.
  EXPECT_TRUE(expiries(state, 0, 50).empty());
}

// --- Antivirus loss ---

struct LossCase {
  std::string_view why;
  std::string_view antivirus;
  std::string_view status;
  bool windowShown;
  bool firstHits;   // the draw below Virus_Odds gives 4
  bool secondHits;  // the draw below 5 gives 1
  // Draws the rule itself must take: none without an antivirus, one to see whether the viruses
  // strike, and a second when they hit the hacker antivirus and nothing else protects it.
  int drawsTaken;
  bool lost;
};

TEST(AntivirusLoss, DrawsAndOutcome) {
  const LossCase cases[] = {
      {"dated, hit", "5.3.1998", "Юзер", false, true, false, 1, true},
      {"dated, miss", "5.3.1998", "Юзер", false, false, true, 1, false},
      {"agent is not protected", "5.3.1998", "Агент ФБР", false, true, false, 1, true},
      {"hacker is protected", "5.3.1998", "Хакер", false, true, true, 1, false},
      {"software window open", "5.3.1998", "Программист", true, true, true, 1, false},
      {"hacker antivirus, both hit", "Хакерский", "Сисадмин", false, true, true, 2, true},
      {"hacker antivirus survives", "Хакерский", "Сисадмин", false, true, false, 2, false},
      {"hacker antivirus, miss", "Хакерский", "Сисадмин", false, false, true, 1, false},
      {"hacker antivirus, hacker", "Хакерский", "Хакер", false, true, true, 1, false},
      {"hacker antivirus, window", "Хакерский", "Юзер", true, true, true, 1, false},
      {"no antivirus", "Пока нет", "Юзер", false, true, true, 0, false},
  };
  for (const LossCase& c : cases) {
    for (int odds : {120, 330}) {
      // The seed fixes the second draw even where the rule must not take it. For "hacker is
      // protected" both draws would hit, yet only the first may be used.
      const std::uint64_t seed = seedWhere([&](Random& r) {
        return (r.below(odds) == 4) == c.firstHits && (r.below(5) == 1) == c.secondHits;
      });
      GameState state;
      state.Anti_Virus = c.antivirus;
      state.Status = c.status;
      state.Virus_Odds = odds;
      state.Emoc = "Отличное";
      Random random(seed);
      const status::AntivirusLoss loss = status::antivirusLoss(state, random, c.windowShown);

      EXPECT_EQ(loss.lost, c.lost) << c.why;
      EXPECT_EQ(loss.wasHacker, c.lost && c.antivirus == "Хакерский") << c.why;
      EXPECT_EQ(state.Anti_Virus, c.lost ? "Пока нет" : c.antivirus) << c.why;
      EXPECT_EQ(state.Emoc, c.lost ? "Хорошее" : "Отличное") << c.why;
      EXPECT_FALSE(state.Mes_Shown) << c.why;  // the window posts the warning

      // `twin` starts from the same seed and takes the expected draws by hand. One draw more or
      // fewer in `antivirusLoss` would put the two streams out of step, and the numbers that
      // follow would differ.
      Random twin(seed);
      if (c.drawsTaken >= 1) twin.below(odds);
      if (c.drawsTaken >= 2) twin.below(5);
      EXPECT_TRUE(sameStream(random, twin)) << c.why << " took another number of draws";
    }
  }
}

TEST(AntivirusLoss, OnlyTheBestMoodSuffers) {
  const std::uint64_t seed = seedWhere([](Random& r) { return r.below(120) == 4; });
  for (std::string_view mood : {"Хорошее", "Нормальное", "Плохое", "Скверное"}) {
    GameState state;
    state.Anti_Virus = "1.1.1998";
    state.Emoc = mood;
    Random random(seed);
    EXPECT_TRUE(status::antivirusLoss(state, random, false).lost);
    EXPECT_EQ(state.Emoc, mood);
  }
}

TEST(AntivirusLoss, AboutOnceInVirusOddsHours) {
  GameState state;
  Random random(77);
  int losses = 0;
  for (int hour = 0; hour < 120000; ++hour) {
    // The antivirus is put back each hour, because a loss leaves "Пока нет", for which the rule
    // does not draw. 120000 hours at one in 120 give 1000 losses.
    state.Anti_Virus = "3.4.1998";
    if (status::antivirusLoss(state, random, false).lost) ++losses;
  }
  EXPECT_GT(losses, 850);  // 1000 expected
  EXPECT_LT(losses, 1150);
}

TEST(AntivirusLoss, WarningText) {
  EXPECT_EQ(status::kAntivirusLost1, "Внимание! Злобные вирусы");
  EXPECT_EQ(status::kAntivirusLost2, "грохнули ваш антивирус !");
}

// --- Endings ---

TEST(Endings, BankruptcyNamesTheDebt) {
  struct Case {
    int money;
    std::string_view line2;
  };
  const Case cases[] = {{-101, "банку еще 101$ Чтобы расплатиться"},
                        {-2500, "банку еще 2500$ Чтобы расплатиться"}};
  for (const Case& c : cases) {
    GameState state;
    // A debt is negative money shown without its sign: -101 becomes 101$.
    state.Money = c.money;
    state.Computer = "Pentium";
    const auto lines = status::bankruptcyLines(state);
    EXPECT_EQ(lines[0], "Вы обанкротились, и задолжали");
    EXPECT_EQ(lines[1], c.line2);
    EXPECT_EQ(lines[2], "с долгами вам пришлось продать ");
    EXPECT_EQ(lines[3], "компьютер. А вы не мыслите свою");
    EXPECT_EQ(lines[4], "жизнь без него !");
    // Building the text only reports the sale; the computer is still in the state afterwards.
    EXPECT_EQ(state.Computer, "Pentium");
  }
}

TEST(Endings, Depression) {
  const auto lines = status::depressionLines();
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "У вас наисквернейшее настроение");
  EXPECT_EQ(lines[2], "И, невыдержав, такого испытания");
  EXPECT_EQ(lines[3], "вас хватил инфаркт. Игра закончена");
  EXPECT_EQ(lines[4], "");
}

}  // namespace
}  // namespace core
