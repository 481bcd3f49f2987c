// The example of README.md, kept compiling and passing.
#include <gtest/gtest.h>

#include "support/scenario.h"

TEST(Example, FirstHoursOfAGame) {
  testing_support::Scenario s;                               // a fresh game at the start screen
  s.host.type("Вася");                                       // typed into the focused name field
  s.host.key(ui::Key::Enter);                                // opens the start guide (modal)
  s.host.click(s.control<ui::Button>("Form18", "Button1"));  // "Okey": the clock starts
  s.hours(5);  // five game hours = five virtual seconds
  EXPECT_EQ(s.state().Total_Hours, 5);
  EXPECT_EQ(s.main().Panel7.caption(), "5:00");
  EXPECT_TRUE(s.host.click(s.main().Panel14));  // false if hidden, disabled or covered
  EXPECT_EQ(s.audio.events().back(), "play:Click");
}
