// A whole game that ends in bankruptcy: a player climbs to "Юзер", buys a first hacker program
// and tries the bank NMN without the nerve to finish the job, fine after fine. The game saved
// before the bank comes back from its file over the lost game.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "support/session.h"

namespace {

TEST(WholeGame, ARecklessUserRobsTheBankAndGoesBankrupt) {
  testing_support::Session p;
  p.s.enterName("Лихач");
  p.buy("2 3 4 5");  // computer, memory, disk, modem: 45$
  p.install("1");    // Windows 3.11
  EXPECT_EQ(p.state().Bonus, 12);
  p.readBoard(40);  // the 3rd, 8th, 20th, 30th and 40th readings pay 18 points
  p.live(1);
  EXPECT_EQ(p.state().Status, "Юзер");
  EXPECT_EQ(p.promotions, 1);

  // Two days of sweeping streets pay for the password cracker.
  p.liveUntilDay(1);
  p.takeJob("Button2");
  EXPECT_EQ(p.state().Work, "Дворник");
  while (p.state().Money < 30)
    p.live(24);
  p.trade(1);  // the password cracker for 30$
  p.trade(2);  // the access program for the cracker
  EXPECT_TRUE(p.state().Has_Access);

  // The firm is child's play: the password, then the way into its archive.
  p.startBreakIn();
  p.runProgram(1);
  p.runProgram(2);
  EXPECT_EQ(p.state().Task1_State, 2);
  EXPECT_TRUE(p.state().Has_Mask);
  p.getAway();

  // Before the bank, the game goes into a file.
  const auto folder =
      std::filesystem::temp_directory_path() / ("whole_game_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string file = (folder / "before_the_bank.sav").string();
  p.saveAs(file);
  const core::GameState saved = p.state();

  // The bank: the password falls, and then the player freezes until the bank's guard comes.
  for (int attempt = 0; attempt < 8 && !p.main().gameOver(); ++attempt) {
    p.startBreakIn();
    p.runProgram(1);
    ASSERT_EQ(p.state().Attack_Stage, 2);
    const int money = p.state().Money;
    p.s.host.advanceSeconds(22);  // the countdown of 40 half seconds runs out
    p.answerTheClock();
    EXPECT_EQ(p.attackWindow().Label8.text(), "вы заплатили штраф в размере 50$");
    EXPECT_LE(p.state().Money, money - 50 + 10) << "a fine, and at most a day's wage";
    p.getAway();
    p.s.hours(1);
  }
  ASSERT_TRUE(p.main().gameOver());
  EXPECT_LT(p.state().Money, -100);
  EXPECT_EQ(p.main().Label2.text(), "Вы обанкротились, и задолжали");
  EXPECT_EQ(p.main().Label3.text(),
            "банку еще " + std::to_string(-p.state().Money) + "$ Чтобы расплатиться");
  EXPECT_EQ(p.main().Label22.text(), "жизнь без него !");
  EXPECT_EQ(p.state().Computer, "386DX-40") << "the computer is sold only in the story";
  p.expectRecordSound();

  // The menu still answers under the panel: the game saved before the bank is back, and its
  // clock runs again.
  p.load(file);
  std::filesystem::remove_all(folder);
  EXPECT_FALSE(p.main().gameOver());
  EXPECT_EQ(p.state().Money, saved.Money);
  EXPECT_EQ(p.state().Total_Hours, saved.Total_Hours);
  EXPECT_EQ(p.state().Task2_State, saved.Task2_State);
  p.s.hours(2);
  EXPECT_EQ(p.state().Total_Hours, saved.Total_Hours + 2);
  p.expectRecordSound();

  // The second time round the player has had enough: the exit button, and "Да".
  EXPECT_TRUE(p.click(p.main().Panel15));
  EXPECT_TRUE(p.click(p.main().Button2));
  EXPECT_TRUE(p.s.host.quitRequested());
}

}  // namespace
