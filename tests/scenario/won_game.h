// The first half of the whole game won: from a first second-hand 386 to a "Программист" with
// the best computer, every system, an own BBS, the beginner's hacker tasks done and every
// hacker program bought. The won game goes on from there; the monkey's saves are made on the
// way.
#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "hacking/programs.h"
#include "support/session.h"

namespace testing_support {

// The first days: a job, a 386 with memory, disk and modem, Windows 3.11 and enough reading
// of the board for the points of a "Юзер", which the clock's next hour brings.
inline void playTheFirstDays(Session& p) {
  p.s.enterName("Вася");
  p.takeJob("Button2");  // "Дворник"
  p.buy("2 3 4 5");      // a 386 with memory, disk and modem
  p.install("1");        // Windows 3.11
  p.readBoard(40);
}

// From there to the beginner's hacker tasks done and every hacker program bought.
inline void playToTheBeginnersTasksDone(Session& p) {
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

  // The professional's tools.
  p.earn(120);
  p.trade(4);  // the file bomb
  p.trade(5);  // the network virus, for the bomb
  p.trade(6);  // the network antivirus
  EXPECT_TRUE(hacking::ownsAll(p.state()));
}

}  // namespace testing_support
