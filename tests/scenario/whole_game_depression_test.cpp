// A whole game that ends in a depression: a player buys a first computer and then never comes
// back to it.
#include <gtest/gtest.h>

#include "support/session.h"

namespace {

TEST(WholeGame, ADreamerBuysAComputerAndDozesOffIntoADepression) {
  testing_support::Session p;
  p.s.enterName("Мечтатель");
  p.buy("2 3 4");  // computer, memory, disk
  EXPECT_EQ(p.state().Computer, "386DX-40");
  EXPECT_EQ(p.state().HDD, "210Mb");
  EXPECT_EQ(p.state().Money, 25);
  EXPECT_EQ(p.state().Bonus, 9);

  // From here on the player only watches the clock.
  for (int hour = 0; hour < 500 && !p.main().gameOver(); ++hour) {
    p.s.hours(1);
    p.answerTheClock();
  }
  ASSERT_TRUE(p.main().gameOver());
  EXPECT_EQ(p.state().Idle_Hours, 400);
  EXPECT_EQ(p.state().Emoc, "Скверное");
  EXPECT_EQ(p.main().Lab_Emoc.text(), "Скверное");
  EXPECT_EQ(p.main().Label3.text(), "У вас наисквернейшее настроение");
  EXPECT_EQ(p.main().Label20.text(), "И, невыдержав, такого испытания");
  EXPECT_EQ(p.main().Label21.text(), "вас хватил инфаркт. Игра закончена");
  EXPECT_EQ(p.main().Label2.text(), "");

  // The game stands still under its panel, and nothing on the menu of activities answers.
  const int hours = p.state().Total_Hours;
  p.s.hours(24);
  EXPECT_EQ(p.state().Total_Hours, hours);
  EXPECT_FALSE(p.s.host.tryClick(p.main().Panel9));
  EXPECT_FALSE(p.s.host.tryClick(p.main().Panel15));
  p.expectRecordSound();

  // "Рестарт": asked once more, the player starts a new game.
  p.s.host.answerMessageBox(ui::MessageResult::Ok);
  EXPECT_TRUE(p.s.host.click(p.main().Button5));
  EXPECT_EQ(p.s.host.launches(), 1);
  EXPECT_TRUE(p.s.host.quitRequested());
}

}  // namespace
