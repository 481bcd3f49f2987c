// Promotions by the clock and the promotion dialog, final form included.
#include <gtest/gtest.h>

#include "support/scenario.h"

namespace {

using testing_support::Scenario;

// Brings the player to the edge of a promotion by writing points, status or system into the state,
// then lets the clock run so that the hourly tick does the promoting. The tests then read the new
// status from the state and the labels, and close Form17 as the player would. While that dialog is
// up the clock stands, so a test that wants more hours must close it first. The last tests cover
// the final form, its exit button and a promotion that must not come.
TEST(Promotion, ThirtyPointsMakeAUserAndTheDialogHoldsTheClock) {
  Scenario s;
  s.enterName("Вася");
  s.host.run([&] { s.state().Bonus = 30; });
  s.hours(1);
  auto& dialog = s.form("Form17");
  ASSERT_EQ(s.topDialog(), &dialog);
  EXPECT_EQ(s.state().Status, "Юзер");
  EXPECT_EQ(s.state().Virus_Odds, 180);
  EXPECT_EQ(s.main().Lab_Status.text(), "Юзер");
  EXPECT_EQ(s.control<ui::Label>("Form17", "Label4").text(), "Юзер");
  EXPECT_EQ(s.audio.count("effect:ok_hack.wav"), 0);
  s.hours(5);
  EXPECT_EQ(s.state().Total_Hours, 1);
  EXPECT_EQ(s.main().caption(), "Байтолов Вася");
  ASSERT_TRUE(s.host.click(s.control("Form17", "Button1")));
  EXPECT_EQ(s.main().caption(), "Юзер Вася");
  s.hours(1);
  EXPECT_EQ(s.state().Total_Hours, 2);
}

// The start status skips straight to "Программист", and the same tick goes on to "Хакер".
TEST(Promotion, TwoDialogsInOneTick) {
  Scenario s;
  s.enterName("Вася");
  s.host.run([&] {
    s.state().Bonus = 60;
    s.state().Hack_Cool = 200;
    s.state().Systema = "OS/2 5.0 Warp";
  });
  s.hours(1);
  EXPECT_EQ(s.state().Status, "Программист");
  s.host.click(s.control("Form17", "Button1"));
  // Closing the first dialog brings up the second with no time advanced in between, and
  // Total_Hours is still 1 at the end.
  ASSERT_EQ(s.topDialog(), &s.form("Form17")) << "the second promotion of the same tick";
  EXPECT_EQ(s.state().Status, "Хакер");
  EXPECT_EQ(s.state().Virus_Odds, 500);
  EXPECT_EQ(s.audio.count("effect:ok_hack.wav"), 1);
  s.host.click(s.control("Form17", "Button1"));
  EXPECT_EQ(s.topDialog(), nullptr);
  EXPECT_EQ(s.main().caption(), "Хакер Вася");
  EXPECT_EQ(s.state().Total_Hours, 1);
}

// The status is written directly, so this one hour tests the last step alone.
TEST(Promotion, AHackerWith200PointsBecomesAnFbiAgent) {
  Scenario s;
  s.enterName("Вася");
  s.host.run([&] {
    s.state().Status = "Хакер";
    s.state().Bonus = 200;
  });
  s.hours(1);
  auto& dialog = s.form("Form17");
  ASSERT_EQ(s.topDialog(), &dialog);
  EXPECT_EQ(dialog.caption(), "Вы прошли игру !");
  EXPECT_EQ(dialog.outerWidth(), 286);
  EXPECT_EQ(s.control<ui::Label>("Form17", "Label2").text(), "Вы достигли секретного");
  EXPECT_EQ(s.control<ui::Label>("Form17", "Label5").text(), "пригласили на работу в ФБР !");
  EXPECT_FALSE(s.control("Form17", "Label4").visible());
  EXPECT_TRUE(s.control("Form17", "Button2").visible());
  EXPECT_EQ(s.state().Status, "Агент ФБР");
  EXPECT_EQ(s.main().Lab_Status.text(), "Агент ФБР");
  s.host.click(s.control("Form17", "Button1"));
  EXPECT_EQ(s.main().caption(), "Агент ФБР Вася");
  // Play goes on; the final form is not shown again.
  s.hours(50);
  // The points are still at 200 or more after fifty hours, so it is the new status that keeps the
  // form from coming back.
  EXPECT_EQ(s.topDialog(), nullptr);
  EXPECT_GE(s.state().Bonus, 200);
}

// Hack_Cool is left alone here: 250 points with this system are enough for both steps in one hour.
// The status is already the last one before any dialog is closed.
TEST(Promotion, ExitOfTheFinalFormEndsTheProgram) {
  Scenario s;
  s.enterName("Вася");
  s.host.run([&] {
    s.state().Status = "Программист";
    s.state().Bonus = 250;
    s.state().Systema = "OS/2 5.0 Warp";
  });
  s.hours(1);
  EXPECT_EQ(s.state().Status, "Агент ФБР") << "promoted to Хакер and at once to the final form";
  ASSERT_TRUE(s.host.click(s.control("Form17", "Button2")));
  EXPECT_TRUE(s.app.terminated());
}

// Twice the points of the test above, but the system is not set; three hours give the promotion
// more than one chance to come.
TEST(Promotion, WithoutOs2NoPointsMakeAHacker) {
  Scenario s;
  s.enterName("Вася");
  s.host.run([&] {
    s.state().Status = "Программист";
    s.state().Bonus = 500;
  });
  s.hours(3);
  EXPECT_EQ(s.topDialog(), nullptr);
  EXPECT_EQ(s.state().Status, "Программист");
}

}  // namespace
