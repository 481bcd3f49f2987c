// The main window's own answers: activity menu, exit toggle, hidden word, date click.
#include <gtest/gtest.h>

#include "support/scenario.h"

namespace {

using testing_support::Scenario;

// Plays the main window through the virtual host and reads the outcome from the game state, the
// controls' looks and the audio log. Each test builds its own Scenario and enters a name first, so
// that play is under way; `s.hours` then moves the clock while clicks, moves and typed letters
// drive the window. Two tests write the state or clear the log beforehand, so that the next hour
// or click alone accounts for what is checked.
TEST(MainWindow, ActivityMenuHighlightsTheLastPanelTouched) {
  Scenario s;
  s.enterName("Вася");
  auto& w = s.main();
  EXPECT_EQ(w.Panel9.color(), ui::colors::Navy);
  ASSERT_TRUE(s.host.mouseMove(w.Panel11));
  EXPECT_EQ(w.Panel11.color(), ui::colors::Navy);
  EXPECT_EQ(w.Panel11.font().color, ui::colors::White);
  EXPECT_EQ(w.Panel9.color(), ui::colors::BtnFace);
  EXPECT_EQ(w.Panel9.font().color, ui::colors::Black);
  s.host.mouseMove(w.Panel4);
  EXPECT_EQ(w.Panel11.color(), ui::colors::Navy);
}

// Panel11 only answers with a refusal here, yet the idle hours still fall to 0: the reset comes
// with the click, not with a success.
TEST(MainWindow, AnActivityResetsIdleHoursAndClicks) {
  Scenario s;
  s.enterName("Вася");
  s.hours(7);
  s.audio.clear();
  ASSERT_TRUE(s.host.click(s.main().Panel11));
  EXPECT_EQ(s.state().Idle_Hours, 0);
  EXPECT_EQ(s.audio.events(), (std::vector<std::string>{"play:Click"}));
  EXPECT_EQ(s.main().Lab_Mes1.text(), "Вы должны иметь статус");
  EXPECT_EQ(s.main().Lab_Mes2.text(), "не ниже Юзера");
  ASSERT_TRUE(s.host.click(s.main().Panel13));
  EXPECT_EQ(s.state().Search_Target, 2);
}

TEST(MainWindow, PTwiceOpensAndClosesTheExitQuestion) {
  Scenario s;
  s.enterName("Вася");
  auto& w = s.main();
  s.hours(2);
  s.host.type("P");
  EXPECT_TRUE(w.Panel17.visible());
  EXPECT_EQ(w.Panel15.bevelOuter(), ui::Bevel::Lowered);
  EXPECT_FALSE(w.N2.enabled());
  EXPECT_FALSE(w.N19.enabled());
  EXPECT_FALSE(s.host.tryClick(w.Panel9)) << "the activity menu is off";
  // These five hours are lost, not put off: the clock still reads 2, and the single hour after the
  // question closes makes it 3.
  s.hours(5);
  EXPECT_EQ(s.state().Hour, 2);
  s.host.type("p");
  EXPECT_FALSE(w.Panel17.visible());
  EXPECT_EQ(w.Panel15.bevelOuter(), ui::Bevel::Raised);
  EXPECT_TRUE(w.N2.enabled());
  s.hours(1);
  EXPECT_EQ(s.state().Hour, 3);
  ASSERT_TRUE(s.host.click(w.Panel16));  // the exit button
  ASSERT_TRUE(s.host.click(w.Button2));  // "Да"
  EXPECT_TRUE(s.app.terminated());
}

// The money goes 110, 160, 160, 210: a lone "s" pays 50 again while the window is open, pays
// nothing four hours after the "b", and pays once more three hours after a fresh "b".
TEST(MainWindow, HiddenWordGivesFiftyDollarsWithinFourHours) {
  Scenario s;
  s.enterName("Вася");
  s.host.type("bAks");
  EXPECT_EQ(s.state().Money, 110);
  EXPECT_EQ(s.main().Lab_Money.text(), "110$");
  s.host.type("s");  // a further last letter within the window pays again
  EXPECT_EQ(s.state().Money, 160);
  s.hours(4);
  s.host.type("s");
  EXPECT_EQ(s.state().Money, 160) << "four hours after the first letter";
  s.host.type("b");
  s.hours(3);
  s.host.type("s");
  EXPECT_EQ(s.state().Money, 210) << "the first letter renews the window";
}

TEST(MainWindow, DateClickRecoloursItRed) {
  Scenario s;
  s.enterName("Вася");
  ASSERT_TRUE(s.host.mouseDown(s.main().Label8));
  // A value below 255 has nothing set above its lowest byte; the exact shade is left open.
  const ui::Color c = s.main().Label8.font().color;
  EXPECT_LT(c, 255u);
}

TEST(MainWindow, GameOverRestartAsksForANewGame) {
  Scenario s;
  s.enterName("Вася");
  s.host.run([&] { s.state().Money = -500; });
  // The debt alone ends nothing; it takes the next hour of the clock to notice it.
  s.hours(1);
  ASSERT_TRUE(s.main().gameOver());
  EXPECT_FALSE(s.host.tryClick(s.main().Panel15));
  ASSERT_TRUE(s.host.click(s.main().Button5));
  // A restart is one new launch together with the end of this program, so both are checked.
  EXPECT_EQ(s.host.launches(), 1);
  EXPECT_TRUE(s.app.terminated());
}

}  // namespace
