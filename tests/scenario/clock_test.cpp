// The game clock with the main window: calendar, wages, moods, tips and messages.
#include <gtest/gtest.h>

#include "support/scenario.h"

namespace {

using testing_support::Scenario;

// A month has 30 days and a year 12 such months, starting from 1.1.1998 at 0:00. The jumps stop
// just before and just after a boundary.
TEST(Clock, DaysMonthsAndYearsRollOver) {
  Scenario s;
  s.enterName("Вася");
  s.host.run([&] {
    s.state().Live_Mode = false;  // a year of idling would end the game
    s.state().Auto_Budget = true;
  });
  s.hours(24);
  EXPECT_EQ(s.main().Label8.text(), "2.1.1998");
  EXPECT_EQ(s.main().Panel7.caption(), "0:00");
  // With the 24 hours before, this makes 30 * 24 = 720, exactly one month.
  s.hours(29 * 24);
  EXPECT_EQ(s.main().Label8.text(), "1.2.1998");
  EXPECT_EQ(s.audio.count("effect:click.wav"), 1) << "the month start clicks";
  // Eleven more months less one hour, which stops at 23:00 on the last day of the year.
  s.hours(11 * 30 * 24 - 1);
  EXPECT_EQ(s.main().Label8.text(), "30.12.1998");
  EXPECT_EQ(s.main().Panel7.caption(), "23:00");
  s.hours(1);
  EXPECT_EQ(s.main().Label8.text(), "1.1.1999");
}

// The game starts with 60$. A "Дворник" gets 10$ a day, but 5$ when the mood is "Плохое" or
// "Скверное".
TEST(Clock, WagesArePaidAtMidnightByJobAndMood) {
  const struct {
    const char* work;
    const char* mood;
    int pay;
  } cases[] = {{"Безработный", "Нормальное", 0}, {"Дворник", "Нормальное", 10},
               {"Дворник", "Плохое", 5},         {"Дворник", "Скверное", 5},
               {"Слесарь", "Отличное", 20},      {"Сисадмин", "Хорошее", 40},
               {"Крутой хакер", "Плохое", 35}};
  for (const auto& c : cases) {
    Scenario s;
    s.enterName("Вася");
    s.host.run([&] {
      s.state().Work = c.work;
      s.state().Emoc = c.mood;
    });
    s.hours(23);
    // Nothing is paid during the first 23 hours; the wage comes with the tick to midnight.
    EXPECT_EQ(s.state().Money, 60);
    s.hours(1);
    EXPECT_EQ(s.state().Money, 60 + c.pay) << c.work << " " << c.mood;
    EXPECT_EQ(s.main().Lab_Money.text(), std::to_string(60 + c.pay) + "$");
  }
}

// The steps land on either side of each limit: at 99 idle hours the mood holds, at 100 it drops
// one level, at 270 it is "Скверное", at 399 the game still runs and at 400 it ends.
TEST(Clock, IdleHoursLowerTheMoodAndDepressionEndsTheGame) {
  Scenario s;
  s.enterName("Вася");
  s.host.run([&] { s.state().Emoc = "Отличное"; });
  s.hours(99);
  EXPECT_EQ(s.main().Lab_Emoc.text(), "Отличное");
  s.hours(1);
  EXPECT_EQ(s.main().Lab_Emoc.text(), "Хорошее");
  s.hours(170);
  EXPECT_EQ(s.main().Lab_Emoc.text(), "Скверное");
  s.hours(129);
  EXPECT_FALSE(s.main().gameOver());
  s.hours(1);
  auto& w = s.main();
  ASSERT_TRUE(w.gameOver());
  EXPECT_EQ(w.Label3.text(), "У вас наисквернейшее настроение");
  EXPECT_EQ(w.Label21.text(), "вас хватил инфаркт. Игра закончена");
  EXPECT_EQ(w.Label3.left() - w.Label20.left(), 6);
  EXPECT_FALSE(w.Panel5.enabled());
  EXPECT_FALSE(w.Panel15.enabled());
  s.hours(10);
  EXPECT_EQ(s.state().Total_Hours, 400) << "the clock stays stopped";
}

TEST(Clock, LiveModeOffKeepsTheMood) {
  Scenario s;
  s.enterName("Вася");
  s.host.run([&] { s.state().Live_Mode = false; });
  // Longer than the 400 idle hours that end a game in live mode, yet shorter than the 720 of a
  // month, so no budget dialog stops the clock.
  s.hours(500);
  EXPECT_EQ(s.state().Idle_Hours, 0);
  EXPECT_EQ(s.state().Emoc, "Нормальное");
  EXPECT_FALSE(s.main().gameOver());
}

TEST(Clock, BankruptcyAtMinus101AndTheTickStillCompletes) {
  Scenario s;
  s.enterName("Вася");
  // Exactly -100 is still allowed; one dollar less ends the game.
  s.host.run([&] { s.state().Money = -100; });
  s.hours(5);
  EXPECT_FALSE(s.main().gameOver());
  s.host.run([&] {
    s.state().Money = -101;
    // The same tick now brings the bankruptcy, a new day and a new month. The game ends, and the
    // month's settlement must follow all the same.
    s.state().Day = 30;
    s.state().Hour = 23;
    s.state().Emoc = "Хорошее";
  });
  s.audio.clear();
  s.hours(1);
  auto& w = s.main();
  ASSERT_TRUE(w.gameOver());
  EXPECT_EQ(w.Label2.text(), "Вы обанкротились, и задолжали");
  EXPECT_EQ(w.Label3.text(), "банку еще 101$ Чтобы расплатиться");
  EXPECT_EQ(w.Label22.text(), "жизнь без него !");
  EXPECT_EQ(w.Lab_Emoc.text(), "Хорошее");
  EXPECT_EQ(s.audio.count("effect:click.wav"), 1) << "the month start after the ending";
  EXPECT_EQ(s.state().Computer, "Пока нет");
  ASSERT_EQ(s.topDialog(), &s.form("Form8"));
  // The rest of the tick can still be answered in a lost game. Sundries are a twentieth of the
  // balance, here -5, and subtracting them turns -101 into -96.
  s.host.click(s.control("Form8", "Button1"));
  EXPECT_EQ(s.state().Money, -101 + 5) << "sundries of a debt lower it";
  // The exit question still works, but "Нет" does not bring a lost game back.
  s.host.type("p");
  EXPECT_TRUE(w.Panel17.visible());
  s.host.click(w.Button3);
  EXPECT_FALSE(w.Panel17.visible());
  EXPECT_FALSE(w.Panel5.enabled());
  // Day 1, 0:00 is where the losing tick ended, and the clock has not moved since.
  s.hours(5);
  EXPECT_EQ(s.state().Day, 1);
  EXPECT_EQ(s.state().Hour, 0);
}

// One game is followed through the hours of the table. A tip may give way to an empty panel, as at
// 97, while the one from 100 is still there at 150.
TEST(Clock, StartTipsAppearUntilTheFirstMessage) {
  const struct {
    int hour;
    const char* line1;
    const char* line2;
  } tips[] = {{3, "Итак, вы начинаете игру", "простым чайником "},
              {4, "Для начала вам следует", "купить простой компьютер"},
              {13, "Затем установите опера-", "ционную систему на комп"},
              {96, "Антивирус можно беспла-", "тно скачать с OrvoBBS"},
              {97, "", ""},
              {100, "А вообще, думайте дальше", "сами - вперед и с песней :)"},
              {150, "А вообще, думайте дальше", "сами - вперед и с песней :)"}};
  Scenario s;
  s.enterName("Вася");
  int at = 0;
  for (const auto& t : tips) {
    // The table holds hours since the start, so just the difference is played: from 4 to 13 that
    // is 9.
    s.hours(t.hour - at);
    at = t.hour;
    EXPECT_EQ(s.main().Lab_Mes1.text(), t.line1) << t.hour;
    EXPECT_EQ(s.main().Lab_Mes2.text(), t.line2) << t.hour;
  }
  EXPECT_EQ(s.main().Lab_Mes1.font().color, ui::colors::Maroon);

  // A second game, where a message is posted at hour 2, before the first tip is due at 3. Tips are
  // maroon, posted messages navy.
  Scenario early;
  early.enterName("Вася");
  early.hours(2);
  early.host.click(early.main().Lab_Mes2);
  EXPECT_EQ(early.main().Lab_Mes1.text(), "Это панель сообщений");
  EXPECT_EQ(early.main().Lab_Mes1.font().color, ui::colors::Navy);
  // Hour 22: the message has run out and the tip of hour 13 has passed without appearing.
  early.hours(20);
  EXPECT_EQ(early.main().Lab_Mes1.text(), "") << "no tip after a message";
}

// Posting the same message again restarts its ten hours. Posted at 120 and again at 125, it is
// still there at 134 and gone at 135; without the second click it would have gone at 130.
TEST(Clock, AMessageStaysTenHoursAfterItsLastPost) {
  Scenario s;
  s.enterName("Вася");
  s.hours(120);
  s.host.click(s.main().Panel8);
  s.hours(5);
  s.host.click(s.main().Lab_Mes1);  // posted again at 125
  s.hours(9);
  EXPECT_EQ(s.main().Lab_Mes1.text(), "Это панель сообщений");
  s.hours(1);
  EXPECT_EQ(s.main().Lab_Mes1.text(), "");
  EXPECT_EQ(s.state().Mes_Time, 0);
  // Mes_Shown stays true after the text is gone, so it does not mean that a message is on view
  // now.
  EXPECT_TRUE(s.state().Mes_Shown);
}

TEST(Clock, DatedAntivirusIsLostToVirusesSometimes) {
  Scenario s;
  s.enterName("Вася");
  s.host.run([&] {
    s.state().Anti_Virus = "1.1.1998";
    s.state().Virus_Odds = 1;  // below(1) is always 0: never the fatal 4
  });
  s.hours(50);
  EXPECT_EQ(s.state().Anti_Virus, "1.1.1998");
  // Draws now run from 0 to 4, so the fatal 4 can come up, and 200 hours give it time to.
  s.host.run([&] { s.state().Virus_Odds = 5; });
  s.hours(200);
  EXPECT_EQ(s.state().Anti_Virus, "Пока нет");
  EXPECT_EQ(s.main().Lab_Anti_Virus.text(), "Пока нет");
}

}  // namespace
