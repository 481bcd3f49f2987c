// A whole game won: from a first second-hand 386 to the invitation to the FBI. The player
// works, upgrades the computer to the top, installs every system, reads the BBS, climbs the
// hacker's ladder through the beginner tasks and the five professional ones, and waits as a
// "Хакер" for the points that bring the final promotion.
#include <gtest/gtest.h>

#include "hacking/programs.h"
#include "support/session.h"

namespace {

TEST(WholeGame, FromAFirst386ToAgentOfTheFBI) {
  testing_support::Session p;
  p.s.enterName("Вася");
  p.takeJob("Button2");  // "Дворник"
  p.buy("2 3 4 5");      // a 386 with memory, disk and modem
  p.install("1");        // Windows 3.11
  p.readBoard(40);
  p.live(1);
  EXPECT_EQ(p.state().Status, "Юзер");
  p.install("5 6");  // Pascal, Assembler
  EXPECT_EQ(p.state().Language, "Assembler");
  EXPECT_TRUE(p.click(p.main().Panel12));
  EXPECT_TRUE(p.click("Form7", "Button1"));  // "Создать свою"
  EXPECT_EQ(p.state().BBS, "My_BBS");
  EXPECT_TRUE(p.click("Form7", "Button3"));

  // A locksmith's pay, month after month, buys the best computer there is.
  p.liveUntilDay(1);
  p.takeJob("Button3");  // "Слесарь"
  p.earn(820);
  p.buy("2 2 3 3 3 4 4 4 5 5 6 6 6 7");
  for (auto [have, want] : {std::pair{p.state().Computer, "Pentium"},
                            {p.state().Memory, "64Mb"},
                            {p.state().HDD, "2,5Gb"},
                            {p.state().Modem, "28800bit"},
                            {p.state().CD_ROM, "16xSpeed"},
                            {p.state().SB, "Есть"}})
    EXPECT_EQ(have, want);
  p.install("2 3 4 7 8");  // Windows 95, NT, OS/2 5.0 Warp, Visual Basic, Delphi 3.0
  EXPECT_EQ(p.state().Systema, "OS/2 5.0 Warp");
  EXPECT_EQ(p.state().Language, "Delphi 3.0");
  EXPECT_EQ(p.state().Status, "Программист");
  p.liveUntilDay(1);
  p.takeJob("Button4");  // "Программист"

  // The beginner's tasks.
  p.earn(40);
  p.trade(1);        // the password cracker
  p.trade(2);        // the access program, for the cracker
  p.startBreakIn();  // the firm
  p.runProgram(1);
  p.runProgram(2);
  p.getAway();
  p.startBreakIn();  // the bank NMN: the masking program before the guard comes, then 30$
  p.runProgram(1);
  p.runProgram(3);
  p.press(p.attackWindow().Key1);
  p.getAway();
  EXPECT_EQ(p.state().Task2_State, 2);
  p.earn(80);
  p.trade(3);        // the very cool masking
  p.startBreakIn();  // MoneyHome: 70$ this time
  p.runProgram(1);
  p.runProgram(4);
  p.press(p.attackWindow().Key2);
  p.getAway();
  p.startBreakIn();  // the file archive with the hacker antivirus
  p.runProgram(1);
  p.runProgram(2);
  p.getAway();
  EXPECT_TRUE(p.state().Hack_Pro);
  EXPECT_EQ(p.state().Anti_Virus, "Хакерский");

  // The professional's tools, and the five professional tasks.
  p.earn(120);
  p.trade(4);  // the file bomb
  p.trade(5);  // the network virus, for the bomb
  p.trade(6);  // the network antivirus
  EXPECT_TRUE(hacking::ownsAll(p.state()));
  auto professional = [&](int task) {
    p.takeProfessional(task);
    auto& w = p.attackWindow();
    switch (task) {
      case 1:  // steal a program: download it
        p.runProgram(1);
        p.runProgram(2);
        p.press(w.Key3, 15);
        break;
      case 2:  // the file bomb
        p.runProgram(1);
        p.runProgram(2);
        p.runProgram(5);
        break;
      case 3:  // the network virus, masked
        p.runProgram(1);
        p.runProgram(3);
        p.runProgram(6);
        break;
      case 4:  // the FBI's secret file
        p.runProgram(1);
        p.runProgram(2);
        p.press(w.Key3, 28);
        break;
      case 5:  // the other bank, behind its network virus
        p.runProgram(1);
        p.runProgram(7);
        p.press(w.Key2);
        break;
    }
    p.getAway();
  };
  for (int task = 1; task <= 5; ++task) {
    professional(task);
    // Leaving the last of the five for the first time makes the player "Сисадмин".
    EXPECT_EQ(p.state().Status, task < 5 ? "Программист" : "Сисадмин") << "task " << task;
  }
  p.liveUntilDay(1);
  p.takeJob("Button5");  // "Сисадмин"

  // More jobs for the points a "Хакер" needs; the clock promotes once OS/2 is on the computer.
  for (int round = 0; round < 40 && p.state().Status == "Сисадмин"; ++round) {
    professional(1 + round % 5);
    p.live(2);
  }
  ASSERT_EQ(p.state().Status, "Хакер");

  // A hacker gets points by the hour: wait for the final promotion.
  auto& promotion = p.s.form("Form17");
  for (int hour = 0; hour < 3000; ++hour) {
    p.s.hours(1);
    if (p.top() == &promotion &&
        p.control("Form17", "Label2").caption() == "Вы достигли секретного")
      break;
    p.answerTheClock();
    if (hour % 100 == 99) p.live(1);
  }
  ASSERT_EQ(p.top(), &promotion);
  EXPECT_EQ(promotion.caption(), "Вы прошли игру !");
  EXPECT_EQ(p.control("Form17", "Label3").caption(), "статуса спец хакера и вас");
  EXPECT_EQ(p.control("Form17", "Label5").caption(), "пригласили на работу в ФБР !");
  EXPECT_EQ(p.state().Status, "Агент ФБР");
  EXPECT_EQ(p.main().Lab_Status.text(), "Агент ФБР");
  EXPECT_GE(p.state().Bonus, 200);
  p.expectRecordSound();

  // "Выход": the game is won and over.
  EXPECT_TRUE(p.s.host.click(p.control("Form17", "Button2")));
  EXPECT_TRUE(p.s.host.quitRequested());
}

}  // namespace
