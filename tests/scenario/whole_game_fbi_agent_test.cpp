// A whole game won: from a first second-hand 386 to the invitation to the FBI. The player
// works, upgrades the computer to the top, installs every system, reads the BBS, climbs the
// hacker's ladder through the beginner tasks and the five professional ones, and waits as a
// "Хакер" for the points that bring the final promotion.
#include <gtest/gtest.h>

#include "scenario/won_game.h"
#include "support/session.h"

namespace {

TEST(WholeGame, FromAFirst386ToAgentOfTheFBI) {
  testing_support::Session p;
  testing_support::playTheFirstDays(p);
  testing_support::playToTheBeginnersTasksDone(p);

  // The five professional tasks.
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
