// The offer search window on the virtual host: searching, finding, giving up, cancelling and
// starting over when a dialog of the clock has been over it.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/scenario.h"
#include "work/offer_search.h"

namespace {

using testing_support::Scenario;
using testing_support::searchUntilFound;
using testing_support::searchUntilNothingFound;

// The search window's controls, looked up once and held by reference, so the Scenario must outlive
// this. The timer is the form's first one; the form must have at least one.
struct Search {
  explicit Search(Scenario& s)
      : form(s.form("Form15")),
        button(s.control<ui::Button>("Form15", "Button1")),
        line1(s.control<ui::Label>("Form15", "Label1")),
        line2(s.control<ui::Label>("Form15", "Label2")),
        animation(s.control<ui::Animation>("Form15", "Animate1")),
        timer(*form.timers().front()) {}

  void expectSearching() const {
    EXPECT_EQ(form.caption(), "Поиск предложений...");
    EXPECT_EQ(button.caption(), "Отмена");
    EXPECT_EQ(line1.text(), "Идет поиск разли-");
    EXPECT_EQ(line2.text(), "чных предложений");
    EXPECT_TRUE(animation.active());
    EXPECT_TRUE(timer.enabled());
  }
  // Leaves the timer out on purpose: after an empty search it goes on running until the window
  // closes.
  void expectNothingFound() const {
    EXPECT_EQ(form.caption(), "Поиск предложений закончен");
    EXPECT_EQ(button.caption(), "Выход");
    EXPECT_EQ(line1.text(), "К сожалению пока");
    EXPECT_EQ(line2.text(), "ничего нет !");
    EXPECT_FALSE(animation.active());
  }

  // Must stay declared before timer: members are initialised in this order, and timer is taken
  // from form.
  ui::Form& form;
  ui::Button& button;
  ui::Label& line1;
  ui::Label& line2;
  ui::Animation& animation;
  ui::Timer& timer;
};

TEST(OfferSearch, BothActivitiesOpenTheSearchWithItsAnimation) {
  Scenario s;
  s.enterName("Вася");
  s.hours(5);
  Search search(s);
  EXPECT_EQ(search.animation.clip(), "find_computer");
  EXPECT_EQ(search.animation.stopFrame(), 8);
  EXPECT_FALSE(search.timer.enabled()) << "stopped until a search starts";
  const std::pair<ui::Panel*, int> activities[] = {{&s.main().Panel9, 1}, {&s.main().Panel13, 2}};
  for (const auto& [panel, target] : activities) {
    // Forgets earlier sounds, so that the single click counted below belongs to this activity.
    s.audio.clear();
    ASSERT_TRUE(s.host.click(*panel));
    ASSERT_EQ(s.topDialog(), &search.form) << panel->caption();
    EXPECT_EQ(s.state().Search_Target, target);
    EXPECT_EQ(s.state().Idle_Hours, 0);
    EXPECT_EQ(s.audio.count("play:Click"), 1);
    search.expectSearching();
    EXPECT_EQ(search.timer.interval(), 1000);
    EXPECT_GE(s.state().Search_Ticks, 3);
    EXPECT_LE(s.state().Search_Ticks, 6);
    EXPECT_EQ(s.state().Search_Count, 0);
    // Cancels the search while it runs, which leaves the main window free for the next activity's
    // click.
    ASSERT_TRUE(s.host.click(search.button));
  }
}

// Each search ends exactly at its drawn tick, one game hour per second; over a few searches
// both endings turn up.
TEST(OfferSearch, EndsAtItsDrawnTickWithAnOfferOrNothing) {
  Scenario s(77);
  s.enterName("Вася");
  Search search(s);
  int found = 0;
  int nothing = 0;
  // Goes on until each ending has come twice, 40 searches at most. Both branches below close the
  // search, so each attempt starts from the main window.
  for (int attempt = 0; attempt < 40 && (found < 2 || nothing < 2); ++attempt) {
    ASSERT_TRUE(s.host.click(s.main().Panel9));
    // The length is drawn as the window opens, so it can be read before any hour has passed. With
    // 4 ticks, three hours leave the count at 3 and the search still running; the fourth ends it,
    // 4 hours after the click.
    const int ticks = s.state().Search_Ticks;
    const int hour = s.state().Total_Hours;
    s.hours(ticks - 1);
    ASSERT_EQ(s.topDialog(), &search.form);
    EXPECT_EQ(s.state().Search_Count, ticks - 1);
    search.expectSearching();
    s.hours(1);
    EXPECT_EQ(s.state().Total_Hours, hour + ticks) << "the clock runs under the search";
    if (s.topDialog() == &s.form("Form3")) {
      ++found;
      EXPECT_FALSE(search.form.visible()) << "the shop stands in for the search";
      // The hidden search stays on the modal stack beneath the shop.
      EXPECT_EQ(s.app.modalStack().size(), 2u);
      s.hours(2);
      EXPECT_EQ(s.state().Total_Hours, hour + ticks + 2) << "and under the shop";
      // Leaving the shop closes the search under it as well and resets the target to 0, which
      // leaving an empty search does not do.
      ASSERT_TRUE(s.host.click(s.control("Form3", "Button1")));
      EXPECT_EQ(s.topDialog(), nullptr);
      EXPECT_EQ(s.state().Search_Target, 0);
      EXPECT_FALSE(search.timer.enabled());
      EXPECT_FALSE(search.animation.active());
    } else {
      ++nothing;
      ASSERT_EQ(s.topDialog(), &search.form);
      search.expectNothingFound();
      ASSERT_TRUE(s.host.click(search.button));
      EXPECT_EQ(s.state().Search_Target, 1) << "an empty search leaves the target alone";
    }
  }
  EXPECT_GE(found, 2);
  EXPECT_GE(nothing, 2);
}

TEST(OfferSearch, AfterNothingFoundWaitingChangesNothing) {
  Scenario s;
  s.enterName("Вася");
  Search search(s);
  ASSERT_TRUE(searchUntilNothingFound(s, s.main().Panel13));
  const int count = s.state().Search_Count;
  const auto& log = s.host.modalLog();
  // Searches before the empty one may have found offers and opened Form6, so the later count is
  // compared with this one, not with zero.
  const auto jobsShown = std::count(log.begin(), log.end(), "Form6");
  s.hours(20);
  ASSERT_EQ(s.topDialog(), &search.form);
  search.expectNothingFound();
  EXPECT_EQ(s.state().Search_Count, count + 20) << "the timer goes on, idle";
  EXPECT_EQ(s.state().Search_Target, 2);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Form6"), jobsShown);
  ASSERT_TRUE(s.host.click(search.button));
  EXPECT_EQ(s.topDialog(), nullptr);
  EXPECT_FALSE(search.timer.enabled());
}

// One hour is less than the shortest search of three ticks, so the cancel meets it still running.
// The ten hours afterwards are more than the longest, six: a search that still ticked would have
// ended by then and could have opened a window. The modal log shows that none came after Form15.
TEST(OfferSearch, CancelClosesAndOpensNothing) {
  Scenario s;
  s.enterName("Вася");
  Search search(s);
  ASSERT_TRUE(s.host.click(s.main().Panel9));
  s.hours(1);
  ASSERT_TRUE(s.host.click(search.button));
  EXPECT_EQ(s.topDialog(), nullptr);
  EXPECT_EQ(s.state().Search_Target, 1);
  EXPECT_FALSE(search.timer.enabled());
  EXPECT_FALSE(search.animation.active());
  s.hours(10);
  EXPECT_EQ(s.topDialog(), nullptr);
  EXPECT_EQ(s.host.modalLog(), (std::vector<std::string>{"Form18", "Form15"}));
}

TEST(OfferSearch, AFoundSearchWithNoTargetOpensNothingAndCloses) {
  Scenario s;
  s.enterName("Вася");
  Search search(s);
  // The target is cleared after each click, not once, because every click on the activity sets it
  // again. The helper takes a hidden search form for a find, which also holds here, where the
  // search closes without opening a window.
  ASSERT_TRUE(searchUntilFound(s, s.main().Panel9, [&] { s.state().Search_Target = 0; }));
  EXPECT_EQ(s.topDialog(), nullptr);
  EXPECT_FALSE(search.form.visible());
  EXPECT_FALSE(search.timer.enabled());
  EXPECT_EQ(s.state().Search_Target, 0);
  const auto& log = s.host.modalLog();
  EXPECT_EQ(std::count(log.begin(), log.end(), "Form3"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Form6"), 0);
}

// A promotion raised by the clock over the search: when it closes, the search starts over.
TEST(OfferSearch, StartsOverWhenAClockDialogOverItCloses) {
  Scenario s;
  s.enterName("Вася");
  Search search(s);
  ASSERT_TRUE(s.host.click(s.main().Panel9));
  // With this bonus the next hour of the clock raises Form17. That hour is only the search's first
  // tick, so the search cannot have ended before the dialog covers it.
  s.host.run([&] { s.state().Bonus = 30; });
  s.hours(1);
  ASSERT_EQ(s.topDialog(), &s.form("Form17"));
  EXPECT_EQ(s.state().Search_Count, 1) << "the search ticks under the dialog too";
  ASSERT_TRUE(s.host.click(s.control("Form17", "Button1")));
  ASSERT_EQ(s.topDialog(), &search.form);
  EXPECT_EQ(s.state().Search_Count, 0);
  search.expectSearching();
  // Read after the restart, which draws a new length; the one drawn at the click no longer counts.
  const int ticks = s.state().Search_Ticks;
  s.hours(ticks - 1);
  EXPECT_EQ(s.topDialog(), &search.form);
  EXPECT_EQ(s.state().Search_Count, ticks - 1);
  s.hours(1);
  const bool found = s.topDialog() == &s.form("Form3");
  // The search form is on top both while searching and after an empty search, so the button's
  // caption has to tell the two apart. Either ending will do, as the seed was not picked for one.
  const bool empty = s.topDialog() == &search.form && search.button.caption() == "Выход";
  EXPECT_TRUE(found || empty) << "the new search ends at its own tick";
}

// The same restart from the other state: the search had already ended and its count had passed the
// drawn ticks, yet closing the dialog brings back the searching texts, the animation and a count
// of 0.
TEST(OfferSearch, AnEmptySearchStartsOverWhenAClockDialogOverItCloses) {
  Scenario s;
  s.enterName("Вася");
  Search search(s);
  ASSERT_TRUE(searchUntilNothingFound(s, s.main().Panel9));
  s.host.run([&] { s.state().Bonus = 30; });
  s.hours(1);
  ASSERT_EQ(s.topDialog(), &s.form("Form17"));
  ASSERT_TRUE(s.host.click(s.control("Form17", "Button1")));
  ASSERT_EQ(s.topDialog(), &search.form);
  search.expectSearching();
  EXPECT_EQ(s.state().Search_Count, 0);
}

}  // namespace
