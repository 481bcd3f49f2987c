/*
 * Exercises the rules of a virus attack on a plain `GameState`, apart from any window. The player
 * either lets the virus do its damage through `ignore` or destroys it through `kill`, which needs
 * an antivirus. A choice that takes effect leads to a count that `tick` advances until closing is
 * due and `click` can cut short, and `endAttack` then clears the attack's fields. `punish` is the
 * separate price for cheating.
 */
#include "events/virus_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "core/seed_search.h"

namespace events::virus {
namespace {

using core::testing::seedWhere;

// A draw of 1 out of 0, 1 and 2 takes the BBS. Both seeds are searched once, before the tests
// start, and shared by the cases.
const std::uint64_t kHitsTheBbs = seedWhere([](core::Random& r) { return r.below(3) == 1; });
const std::uint64_t kMissesTheBbs = seedWhere([](core::Random& r) { return r.below(3) != 1; });

TEST(VirusRules, IgnoringTheVirus) {
  struct Case {
    const char* what;
    std::uint64_t seed;
    const char* bbs;
    int soft;
    const char* mood;
    Damage damage;
    int eaten;
    const char* text;
    const char* bbsAfter;
    int softAfter;
    const char* moodAfter;
    int bonusAfter;
  };
  // Halves round to the even number: 7 / 2 = 3.5 eats 4, 5 / 2 = 2.5 eats 2, 3 / 2 = 1.5 eats 2
  // and 1 / 2 = 0.5 eats 0. A lost BBS costs one bonus point, spares the software and lowers
  // "Отличное" but not "Хорошее"; eaten software lowers both.
  const Case cases[] = {
      {"the BBS goes", kHitsTheBbs, "Моя", 8, "Отличное", Damage::Bbs, 0,
       "Вирус грохнул вашу BBS !", "Пока нет", 8, "Хорошее", 9},
      {"the BBS goes, a good mood stays", kHitsTheBbs, "Моя", 8, "Хорошее", Damage::Bbs, 0,
       "Вирус грохнул вашу BBS !", "Пока нет", 8, "Хорошее", 9},
      {"no BBS: the software whatever the draw", kHitsTheBbs, "Пока нет", 8, "Нормальное",
       Damage::Software, 4, "Вирус пожрал 4Mb софта", "Пока нет", 4, "Нормальное", 10},
      {"the draw spares the BBS", kMissesTheBbs, "Моя", 7, "Хорошее", Damage::Software, 4,
       "Вирус пожрал 4Mb софта", "Моя", 3, "Нормальное", 10},
      {"excellent falls one step only", kMissesTheBbs, "Пока нет", 5, "Отличное", Damage::Software,
       2, "Вирус пожрал 2Mb софта", "Пока нет", 3, "Хорошее", 10},
      {"half of 3 is 2", kMissesTheBbs, "Пока нет", 3, "Плохое", Damage::Software, 2,
       "Вирус пожрал 2Mb софта", "Пока нет", 1, "Плохое", 10},
      {"half of 1 is 0", kMissesTheBbs, "Пока нет", 1, "Скверное", Damage::Software, 0,
       "Вирус пожрал 0Mb софта", "Пока нет", 1, "Скверное", 10},
      {"nothing to eat", kMissesTheBbs, "Пока нет", 0, "Нормальное", Damage::Software, 0,
       "Вирус пожрал 0Mb софта", "Пока нет", 0, "Нормальное", 10},
  };
  for (const Case& c : cases) {
    core::GameState s;
    s.BBS = c.bbs;
    s.Soft = c.soft;
    s.Emoc = c.mood;
    s.Bonus = 10;
    core::Random random(c.seed);
    const Ignored r = ignore(s, random);
    EXPECT_EQ(r.damage, c.damage) << c.what;
    EXPECT_EQ(r.eaten, c.eaten) << c.what;
    EXPECT_EQ(r.text, c.text) << c.what;
    EXPECT_EQ(s.BBS, c.bbsAfter) << c.what;
    EXPECT_EQ(s.Soft, c.softAfter) << c.what;
    EXPECT_EQ(s.Emoc, c.moodAfter) << c.what;
    EXPECT_EQ(s.Bonus, c.bonusAfter) << c.what;
    // `Virus_Click_Close` lets a click hurry the closing, and `Virus_Closing` makes `tick` count.
    EXPECT_TRUE(s.Virus_Click_Close) << c.what;
    EXPECT_TRUE(s.Virus_Closing) << c.what;
  }
}

TEST(VirusRules, KillingTheVirusNeedsAnyAntivirus) {
  struct Case {
    const char* antivirus;
    bool killed;
    const char* text;
    int left;
  };
  const Case cases[] = {
      {"Пока нет", false, "Дык нет у вас антивируса!", 48},
      {"Хакерский", true, "Ты где такой антивирус достал ?", 17},
      {"1.1.1998", true, "Староват антивирус, ну да ладно", 17},
      {"30.12.2005", true, "Староват антивирус, ну да ладно", 17},
  };
  for (const Case& c : cases) {
    core::GameState s;
    s.Anti_Virus = c.antivirus;
    s.Soft = 9;
    const Kill r = kill(s);
    EXPECT_EQ(r.killed, c.killed) << c.antivirus;
    EXPECT_EQ(r.text, c.text) << c.antivirus;
    EXPECT_EQ(r.left, c.left) << c.antivirus;
    EXPECT_EQ(s.Virus_Click_Close, c.killed) << c.antivirus;
    // A kill starts the count at 3, so it closes sooner than an ignored virus. A failed try leaves
    // it at 0, and the player still has to choose.
    EXPECT_EQ(s.Virus_Count, c.killed ? 3 : 0) << c.antivirus;
    EXPECT_EQ(s.Soft, 9) << "a kill costs nothing";
  }
}

// Ticks until the closing step is due.
int ticksToClose(core::GameState& s, bool killed) {
  for (int n = 1; n <= 20; ++n) {
    if (tick(s, killed)) return n;
  }
  // Twenty ticks are well past the longest count of 5, so -1 means that nothing is counting.
  return -1;
}

TEST(VirusRules, TheCountCloses5TicksAfterIgnoringAnd2AfterAKill) {
  core::GameState ignored;
  ignored.Virus_Closing = true;
  EXPECT_EQ(ticksToClose(ignored, false), 5);
  core::GameState killed;
  killed.Virus_Count = 3;
  // The count runs from 3 on the `killed` argument, since the test does not set `Virus_Closing`
  // here.
  EXPECT_EQ(ticksToClose(killed, true), 2);
  core::GameState waiting;
  EXPECT_EQ(ticksToClose(waiting, false), -1) << "no choice, no count";
  EXPECT_EQ(waiting.Virus_Count, 0);
}

TEST(VirusRules, AClickCountsOnlyAfterAChoice) {
  core::GameState s;
  click(s);
  EXPECT_EQ(s.Virus_Count, 0);
  s.Virus_Click_Close = true;
  s.Virus_Closing = true;
  click(s);
  // The click moves the count to 5, so the next tick closes, and uses up its own permission.
  EXPECT_EQ(s.Virus_Count, 5);
  EXPECT_FALSE(s.Virus_Click_Close);
  EXPECT_EQ(ticksToClose(s, false), 1);
}

TEST(VirusRules, TheClosingStepEndsTheAttack) {
  core::GameState s;
  s.Virus_Attack = true;
  s.Virus_Closing = true;
  // A count left over would make the next attack close too early, as `tick` goes on from the value
  // it finds.
  s.Virus_Count = 6;
  endAttack(s);
  EXPECT_FALSE(s.Virus_Attack);
  EXPECT_FALSE(s.Virus_Closing);
  EXPECT_EQ(s.Virus_Count, 0);
}

TEST(VirusRules, CheatingCostsAllTheSoftwareAndOneMoodStep) {
  // This step goes lower than the one in `ignore`, which leaves "Нормальное" alone. "Плохое" is
  // the floor here, and "Скверное" is not raised to it.
  const std::pair<const char*, const char*> moods[] = {{"Отличное", "Хорошее"},
                                                       {"Хорошее", "Нормальное"},
                                                       {"Нормальное", "Плохое"},
                                                       {"Плохое", "Плохое"},
                                                       {"Скверное", "Скверное"}};
  for (const auto& [before, after] : moods) {
    core::GameState s;
    s.Soft = 17;
    s.Emoc = before;
    EXPECT_EQ(punish(s), 17);
    EXPECT_EQ(s.Soft, 0);
    EXPECT_EQ(s.Emoc, after) << before;
  }
  EXPECT_EQ(eatenText(17), "Вирус пожрал 17Mb софта");
}

TEST(VirusRules, TheCaptionBlinks) {
  EXPECT_EQ(blinkCaption("Внимание !"), "");
  EXPECT_EQ(blinkCaption(""), "Внимание !");
  EXPECT_EQ(blinkCaption("something else"), "Внимание !");
}

}  // namespace
}  // namespace events::virus
