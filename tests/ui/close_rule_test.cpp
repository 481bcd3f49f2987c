// The window system's close request (close box, Alt+F4) over every window of a real game: a
// window without a close box refuses it and is left only through its own buttons.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "support/scenario.h"

namespace {

using testing_support::Scenario;

// How each window takes a close request.
enum class OnClose { Closes, Stays };

// From each window's description: the dialogs that carry a close box (the about box, the two
// memo windows, the start guide), the budget dialog, which pays whatever closes it, and the
// virus attack, which punishes the close keystroke, close; every activity window, the
// promotion dialog and the information box stay.
const std::map<std::string, OnClose> kCloseRule = {
    {"Form2", OnClose::Closes}, {"Form3", OnClose::Stays},   {"Form4", OnClose::Stays},
    {"Form5", OnClose::Stays},  {"Form6", OnClose::Stays},   {"Form7", OnClose::Stays},
    {"Form8", OnClose::Closes}, {"Form9", OnClose::Closes},  {"Form10", OnClose::Stays},
    {"Form11", OnClose::Stays}, {"Form12", OnClose::Closes}, {"Form13", OnClose::Closes},
    {"Form14", OnClose::Stays}, {"Form15", OnClose::Stays},  {"Form16", OnClose::Stays},
    {"Form17", OnClose::Stays}, {"Form18", OnClose::Closes},
};

// Everything a person sees of a window.
using Look = std::vector<std::tuple<std::string, std::string, bool, bool, ui::Rect>>;
Look lookOf(const ui::Form& f) {
  Look look{{f.name(), f.caption(), f.visible(), f.enabled(), f.bounds()}};
  for (const ui::Control* c : f.allControls())
    look.emplace_back(c->name(), c->caption(), c->visible(), c->enabled(), c->bounds());
  return look;
}

TEST(CloseRule, EveryDialogClosesOnRequestOnlyWithACloseBoxOrARuleThatCountsAnyClose) {
  Scenario s;
  s.enterName("Вася");
  for (ui::Form* f : s.app.forms()) {
    if (f == s.app.mainForm()) continue;
    SCOPED_TRACE(f->name());
    const auto row = kCloseRule.find(f->name());
    ASSERT_NE(row, kCloseRule.end()) << "a window the table does not know";
    s.host.run([f] { f->showModal(); });
    ASSERT_EQ(s.topDialog(), f);
    const Look before = lookOf(*f);
    const int money = s.state().Money;

    const bool taken = s.host.closeCommand(*f);

    if (row->second == OnClose::Closes) {
      EXPECT_TRUE(taken);
      EXPECT_EQ(s.topDialog(), nullptr);
      EXPECT_FALSE(f->visible());
      EXPECT_TRUE(f->closesOnRequest());
    } else {
      EXPECT_FALSE(taken);
      EXPECT_EQ(s.topDialog(), f);
      EXPECT_EQ(lookOf(*f), before) << "a refused close changes nothing";
      EXPECT_EQ(s.state().Money, money);
      EXPECT_FALSE(f->hasCloseBox());
      // Its own way out is still there; the end of the game's run unwinds the rest.
      s.host.run([f] { f->close(); });
      EXPECT_EQ(s.topDialog(), nullptr);
    }
  }
}

TEST(CloseRule, TheMainWindowClosesOnRequestAndEndsTheProgram) {
  Scenario s;
  EXPECT_TRUE(s.main().hasCloseBox());
  EXPECT_TRUE(s.host.closeCommand(s.main()));
  EXPECT_TRUE(s.app.terminated());
}

TEST(CloseRule, UnderADialogTheMainWindowRefusesTheRequest) {
  Scenario s;
  s.host.type("Вася");
  s.host.key(ui::Key::Enter);  // the start guide is up
  EXPECT_FALSE(s.host.closeCommand(s.main()));
  EXPECT_FALSE(s.app.terminated());
}

// The fault as a player met it: Alt+F4 on the promotion dialog froze the clock for good.
TEST(CloseRule, ARefusedCloseLeavesThePromotionDialogAndTheClockToItsButton) {
  Scenario s;
  s.enterName("Вася");
  s.host.run([&] { s.state().Bonus = 30; });
  s.hours(1);
  auto& dialog = s.form("Form17");
  ASSERT_EQ(s.topDialog(), &dialog);
  EXPECT_FALSE(s.host.closeCommand(dialog));
  s.hours(3);
  EXPECT_EQ(s.state().Total_Hours, 1) << "the clock waits for the dialog";
  ASSERT_TRUE(s.host.click(s.control("Form17", "Button1")));
  s.hours(1);
  EXPECT_EQ(s.state().Total_Hours, 2);
}

}  // namespace
