// The saves that the monkey loads from the menu are a played game's, saved through the menu
// as a player saves them, on the road of the won game: on the eve of the first promotion (a
// "Чайник" with a 386 and the points of a "Юзер"), and late, at the last evening of a month (a
// "Программист" with the best computer and every hacker program, the month's budget due). When
// the rules change them, TYLVAREN_WRITE_GOLDEN=1 writes them anew.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "hacking/programs.h"
#include "save/save_support.h"
#include "scenario/won_game.h"
#include "support/session.h"

namespace {

using testing_support::Session;

// Every game month has thirty days.
bool lastDayOfMonth(const core::GameState& g) {
  return g.Day == 30;
}

// Saves through the menu and compares the file with the fixture of that name; then loads the
// fixture into a fresh game and hands it back.
void expectSavedAs(Session& p, const std::string& name) {
  save_testing::ScratchFolder folder;
  const std::string file = folder.file(name);
  p.saveAs(file);
  const std::string saved = save_testing::readBytes(file);
  ASSERT_FALSE(saved.empty());
  const std::string fixture = std::string(TYLVAREN_TESTS_DIR) + "/scenario/" + name;
  if (std::getenv("TYLVAREN_WRITE_GOLDEN")) save_testing::writeBytes(fixture, saved);
  EXPECT_EQ(saved, save_testing::readBytes(fixture))
      << "the played game no longer saves as " << fixture
      << " (TYLVAREN_WRITE_GOLDEN=1 writes it anew)";
}

TEST(PlayedSaves, AreTheWonGamesOwnOnItsRoad) {
  Session p;
  testing_support::playTheFirstDays(p);
  EXPECT_EQ(p.state().Status, "Чайник");
  EXPECT_GE(p.state().Bonus, 30);
  expectSavedAs(p, "played_first_promotion.sav");

  testing_support::playToTheBeginnersTasksDone(p);
  for (int hour = 0; hour < 24 * 31 && !(lastDayOfMonth(p.state()) && p.state().Hour >= 20); ++hour)
    p.live(1);
  ASSERT_TRUE(lastDayOfMonth(p.state()));
  EXPECT_EQ(p.state().Status, "Программист");
  EXPECT_TRUE(hacking::ownsAll(p.state()));
  expectSavedAs(p, "played_month_end.sav");
}

// Loaded into another game, each goes on where it was saved: the next hour brings the
// promotion, or in the other a few hours later the month's budget.
TEST(PlayedSaves, GoOnWhereTheyWereSaved) {
  struct Case {
    const char* file;
    const char* window;
    int withinHours;
  };
  for (const Case c : {Case{"played_first_promotion.sav", "Form17", 1},
                       Case{"played_month_end.sav", "Form8", 5}}) {
    SCOPED_TRACE(c.file);
    Session q;
    q.s.enterName("Петя");
    q.load(std::string(TYLVAREN_TESTS_DIR) + "/scenario/" + c.file);
    EXPECT_EQ(q.state().Your_Name, "Вася");
    ui::Form* shown = nullptr;
    for (int hour = 0; hour < c.withinHours && !shown; ++hour) {
      q.s.hours(1);
      if (q.top() == &q.s.form(c.window)) shown = q.top();
    }
    EXPECT_NE(shown, nullptr) << c.window << " did not come";
  }
}

}  // namespace
