// The jobs window on the virtual host: offers by rank, hiring in the first half of a month,
// the blinking caption and the advice.
#include <gtest/gtest.h>

#include <array>

#include "support/scenario.h"
#include "work/offer_search.h"

namespace {

using testing_support::Scenario;
using testing_support::searchUntilFound;

// Button2 to Button6 stand in the order of the offers, so index 0 is the first job. Button1 only
// leaves the window.
std::array<bool, 5> enabledJobs(Scenario& s) {
  std::array<bool, 5> result{};
  const char* names[] = {"Button2", "Button3", "Button4", "Button5", "Button6"};
  for (std::size_t i = 0; i < 5; ++i)
    result[i] = s.control("Form6", names[i]).enabled();
  return result;
}

// Opens the jobs window through "Поиск работы" at the given day and hour.
void openJobs(Scenario& s, int day, int hour) {
  // A failed ASSERT returns from this helper only; the calling test carries on.
  ASSERT_TRUE(searchUntilFound(s, s.main().Panel13, [&] {
    s.state().Day = day;
    s.state().Hour = hour;
  }));
  ASSERT_EQ(s.topDialog(), &s.form("Form6"));
}

// Covers the window as a new player first meets it: the lowest rank has one job open, yet all five
// captions already show their pay.
TEST(JobsWindow, OpensThroughTheSearchWithOnlyTheFirstJobForANewbie) {
  Scenario s;
  s.enterName("Вася");
  openJobs(s, 3, 8);
  ui::Form& jobs = s.form("Form6");
  EXPECT_EQ(jobs.caption(), "Работа");
  EXPECT_FALSE(jobs.borderIcons().systemMenu);
  EXPECT_EQ(enabledJobs(s), (std::array<bool, 5>{true, false, false, false, false}));
  const char* captions[] = {"Дворник  /10$ в день", "Слесарь  /20$ в день",
                            "Программист  /30$ в день", "Сисадмин  /40$ в день",
                            "Крутой хакер  /70$ в день"};
  const char* names[] = {"Button2", "Button3", "Button4", "Button5", "Button6"};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(s.control("Form6", names[i]).caption(), captions[i]);
  const std::pair<const char*, const char*> advice[] = {{"Label2", "Выберите интересу-"},
                                                        {"Label3", "ющую вас работу или"},
                                                        {"Label4", "свалите отсюда"}};
  for (const auto& [name, text] : advice) {
    const auto& l = s.control<ui::Label>("Form6", name);
    EXPECT_EQ(l.text(), text);
    EXPECT_EQ(l.left(), 8);
    EXPECT_EQ(l.font().color, ui::colors::Navy);
    EXPECT_TRUE(l.font().bold);
  }
  ASSERT_TRUE(s.host.click(s.control("Form6", "Button1")));
  EXPECT_EQ(s.topDialog(), nullptr) << "the search closes with the jobs window";
  // Closing the jobs window also ends the search that led to it, so no target may remain.
  EXPECT_EQ(s.state().Search_Target, 0);
}

TEST(JobsWindow, OffersFollowTheRankWithinATick) {
  struct Case {
    const char* status;
    std::array<bool, 5> enabled;
  };
  // The rules' table of ranks is tested with the rules; here, that the buttons follow it.
  const Case cases[] = {
      {"Юзер", {true, true, false, false, false}},
      {"Хакер", {true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    Scenario s;
    s.enterName("Вася");
    s.host.run([&] { s.state().Status = c.status; });
    // One timer period is enough for the buttons to take over the new rank.
    s.host.advance(700);  // the window is not even open: its timer runs all the same
    EXPECT_EQ(enabledJobs(s), c.enabled) << c.status;
  }
}

// The timer only ever enables buttons. A state that loses rank is therefore given ten ticks each
// time, to show that none of them takes an offer back.
TEST(JobsWindow, AJobOnceOfferedStaysOnOffer) {
  Scenario s;
  s.enterName("Вася");
  s.host.run([&] { s.state().Status = "Хакер"; });
  s.host.advance(700);
  s.host.run([&] { s.state().Status = "Агент ФБР"; });
  s.host.advance(7000);
  EXPECT_EQ(enabledJobs(s), (std::array<bool, 5>{true, true, true, true, true}));
  s.host.run([&] { s.state().Status = "Чайник"; });
  s.host.advance(7000);
  EXPECT_EQ(enabledJobs(s), (std::array<bool, 5>{true, true, true, true, true}));
}

TEST(JobsWindow, CaptionBlinksEvery700MillisecondsAlsoWhenHidden) {
  Scenario s;
  s.enterName("Вася");
  ui::Form& jobs = s.form("Form6");
  // The timer ticks here too, but without a job both halves of the blink are the same text.
  for (int i = 0; i < 3; ++i) {
    s.host.advance(700);
    EXPECT_EQ(jobs.caption(), "Работа") << "nobody without a job sees a blink";
  }
  openJobs(s, 2, 9);
  ASSERT_TRUE(s.host.click(s.control("Form6", "Button2")));
  // Hiring writes the long caption at once, without waiting for a tick.
  EXPECT_EQ(jobs.caption(), "Работа - Дворник");
  // Each advance of 700 ms takes in one tick and so flips the caption once.
  s.host.advance(700);
  EXPECT_EQ(jobs.caption(), "Работа");
  s.host.advance(700);
  EXPECT_EQ(jobs.caption(), "Работа - Дворник");
  s.host.advance(300);
  EXPECT_EQ(jobs.caption(), "Работа - Дворник") << "not before 700 ms";
  ASSERT_TRUE(s.host.click(s.control("Form6", "Button1")));
  ASSERT_FALSE(jobs.visible());
  // Taken after closing, so the check does not depend on which half of the blink the window was
  // closed in: one tick must change it, a second must bring it back.
  const std::string before = jobs.caption();
  s.host.advance(700);
  EXPECT_NE(jobs.caption(), before);
  s.host.advance(700);
  EXPECT_EQ(jobs.caption(), before);
  // Taking the job held again changes only the caption.
  openJobs(s, 2, 9);
  // Kept for comparison, because hiring for the job already held must leave the main window's line
  // as it was.
  const std::string labWork = s.main().Lab_Work.text();
  ASSERT_TRUE(s.host.click(s.control("Form6", "Button2")));
  EXPECT_EQ(jobs.caption(), "Работа - Дворник");
  EXPECT_EQ(s.main().Lab_Work.text(), labWork);
  EXPECT_EQ(s.state().Work, "Дворник");
}

// A job taken on the 15th, another refused on the 16th; the advice switches at the next tick
// but moves and turns maroon only when the window becomes active again.
TEST(JobsWindow, HiredOnTheFifteenthRefusedOnTheSixteenth) {
  Scenario s;
  s.enterName("Вася");
  s.host.run([&] { s.state().Status = "Юзер"; });
  openJobs(s, 15, 10);
  auto& label2 = s.control<ui::Label>("Form6", "Label2");
  ui::Form& jobs = s.form("Form6");
  ASSERT_TRUE(s.host.click(s.control("Form6", "Button3")));
  EXPECT_EQ(s.state().Work, "Слесарь");
  EXPECT_EQ(s.state().Work_Pay, 20);
  // The main window's text starts with a Latin C, while the caption below uses the Cyrillic
  // letter; the two strings are not interchangeable.
  EXPECT_EQ(s.main().Lab_Work.text(), "Cлесарь  /20$ в день");
  EXPECT_EQ(jobs.caption(), "Работа - Слесарь");

  const int money = s.state().Money;
  // Runs to midnight from whatever hour the search ended in, which crosses into the 16th and
  // triggers one day's pay.
  s.hours(24 - s.state().Hour);
  ASSERT_EQ(s.state().Day, 16);
  EXPECT_EQ(s.state().Money, money + 20) << "the clock pays the locksmith at midnight";
  EXPECT_EQ(s.main().Lab_Money.text(), std::to_string(money + 20) + "$");
  EXPECT_EQ(label2.text(), "Сменить работу");
  EXPECT_EQ(s.control<ui::Label>("Form6", "Label3").text(), "можно только до");
  EXPECT_EQ(s.control<ui::Label>("Form6", "Label4").text(), "15 числа месяца");
  // The text follows the timer, but position and colour are still those of the first opening, as
  // the window has been active all along.
  EXPECT_EQ(label2.left(), 8);
  EXPECT_EQ(label2.font().color, ui::colors::Navy);

  // The buttons follow rank and not the date, so the click goes through and the refusal has to
  // come from the hiring rule.
  ASSERT_TRUE(s.host.click(s.control("Form6", "Button2"))) << "enabled, but it does nothing";
  EXPECT_EQ(s.state().Work, "Слесарь");
  EXPECT_EQ(s.state().Work_Pay, 20);
  EXPECT_EQ(s.main().Lab_Work.text(), "Cлесарь  /20$ в день");
  // The blink may be in either half by now, so only the refused job's name is ruled out.
  EXPECT_NE(jobs.caption(), "Работа - Дворник");

  // A promotion over the window: when it closes, the window is active again.
  s.host.run([&] { s.state().Bonus = 60; });
  s.hours(1);
  ASSERT_EQ(s.topDialog(), &s.form("Form17"));
  ASSERT_TRUE(s.host.click(s.control("Form17", "Button1")));
  ASSERT_EQ(s.topDialog(), &jobs);
  for (const char* name : {"Label2", "Label3", "Label4"}) {
    const auto& l = s.control<ui::Label>("Form6", name);
    // Becoming active in the second half of the month moves the advice from 8 to 16 and recolours
    // it.
    EXPECT_EQ(l.left(), 16) << name;
    EXPECT_EQ(l.font().color, ui::colors::Maroon) << name;
  }
  // The offer for the new rank comes with the timer, so a full period is allowed for it.
  s.host.advance(700);
  EXPECT_TRUE(s.control("Form6", "Button4").enabled()) << "the new programmer's offer";
}

// Keeps two figures apart: Work_Pay records 50 on hiring, while the label shows 40 and the clock
// pays 40.
TEST(JobsWindow, ASysadminEarnsFortyAndRecordsFifty) {
  Scenario s;
  s.enterName("Вася");
  s.host.run([&] { s.state().Status = "Сисадмин"; });
  openJobs(s, 1, 5);
  ASSERT_TRUE(s.host.click(s.control("Form6", "Button5")));
  EXPECT_EQ(s.main().Lab_Work.text(), "Сисадмин  /40$ в день");
  EXPECT_EQ(s.state().Work_Pay, 50);
  EXPECT_FALSE(s.host.tryClick(s.control("Form6", "Button6"))) << "not a hacker";
  ASSERT_TRUE(s.host.click(s.control("Form6", "Button1")));
  // Read after the window has closed and just before the clock runs, so that the difference is
  // exactly one midnight's pay.
  const int money = s.state().Money;
  s.hours(24 - s.state().Hour);
  EXPECT_EQ(s.state().Money, money + 40);
}

}  // namespace
