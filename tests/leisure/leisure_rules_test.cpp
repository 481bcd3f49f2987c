/*
 * Checks the paid pastimes, visit and sauna, through spend, which either refuses and leaves the
 * state alone or takes the price, moves the hour, draws for mood and point, and returns the two
 * lines to show. The arcade joins in only for the check on its price. Outcomes are forced by
 * searching for a seed with the wanted draws, and a mirror generator with the same seed then shows
 * how many draws were made.
 */
#include "leisure/leisure_rules.h"

#include <gtest/gtest.h>

#include <string_view>

#include "core/seed_search.h"
#include "leisure/arcade_rules.h"

namespace {

using core::testing::sameStream;
using core::testing::seedWhere;

// A seed whose draws make the pastime's mood draw (and, when it comes out, its point draw)
// fall as wanted.
std::uint64_t seedFor(const leisure::Pastime& p, bool lucky, bool point) {
  // The draws must come in the order spend makes them, mood first. When lucky is false the point
  // argument is ignored, because no point draw follows.
  return seedWhere([&](core::Random& r) {
    if ((r.below(p.mood.odds) == p.mood.hit) != lucky) return false;
    return !lucky || (r.below(p.point.odds) == p.point.hit) == point;
  });
}

TEST(Pastimes, TooLittleMoneyDoesNothingAtAll) {
  struct Case {
    const char* what;
    int money;
    bool taken;
  };
  // Each price is tried at one below and at the exact amount: 5 for the visit, 20 for the sauna,
  // 30 for the arcade. Exactly the price is enough and leaves 0.
  const Case cases[] = {{"visit", 4, false}, {"visit", 5, true},    {"sauna", 19, false},
                        {"sauna", 20, true}, {"arcade", 29, false}, {"arcade", 30, true}};
  for (const Case& c : cases) {
    core::GameState s;
    s.Money = c.money;
    s.Hour = 10;
    core::Random r(7), mirror(7);
    bool taken = false;
    const std::string_view what = c.what;
    if (what == "arcade") {
      leisure::arcade::Field f;
      taken = leisure::arcade::start(s, f, r);
    } else {
      // An empty optional is the refusal.
      taken = leisure::spend(s, r, what == "visit" ? leisure::kVisit : leisure::kSauna).has_value();
    }
    EXPECT_EQ(taken, c.taken) << c.what << " " << c.money;
    if (c.taken) {
      EXPECT_EQ(s.Money, 0) << c.what;
    } else {
      EXPECT_EQ(s.Money, c.money) << c.what;
      EXPECT_EQ(s.Hour, 10) << c.what;
      // A refusal must come before any draw, or a click without money would change later luck.
      EXPECT_TRUE(sameStream(r, mirror)) << c.what << ": no draw without the money";
    }
  }
}

TEST(Pastimes, TwoHoursMoveOnlyTheHourAndNeverPast22) {
  // The result is the smaller of hour + 2 and 22: 21 gives 22 rather than 23, and 23 even goes
  // back to 22.
  const std::pair<int, int> hours[] = {{0, 2}, {20, 22}, {21, 22}, {22, 22}, {23, 22}};
  for (auto [before, after] : hours) {
    for (const leisure::Pastime* p : {&leisure::kVisit, &leisure::kSauna}) {
      core::GameState s;
      s.Money = 100;
      s.Hour = before;
      s.Day = 3;
      s.Total_Hours = 50;
      s.Idle_Hours = 7;
      core::Random r(1);
      ASSERT_TRUE(leisure::spend(s, r, *p));
      EXPECT_EQ(s.Hour, after) << before;
      EXPECT_EQ(s.Day, 3);
      EXPECT_EQ(s.Total_Hours, 50);
      // Unlike an arcade start, these pastimes do not reset the idle hours.
      EXPECT_EQ(s.Idle_Hours, 7);
    }
  }
}

TEST(Pastimes, MoodAndPointDrawsWithTheirTexts) {
  struct Case {
    const leisure::Pastime* pastime;
    const char* mood;
    bool lucky, point;
    const char* moodAfter;
    const char* line2;
  };
  // The visit's second line tells whether the mood draw came out, while the sauna's is the same
  // either way. At the best mood a lucky draw changes no mood but still leads to the point draw.
  // Rows with lucky false need point false too, as the bonus is checked against point alone.
  const Case cases[] = {
      {&leisure::kVisit, "Скверное", true, false, "Плохое", "настроение несколько улучшилось"},
      {&leisure::kVisit, "Хорошее", true, true, "Отличное", "настроение несколько улучшилось"},
      {&leisure::kVisit, "Отличное", true, true, "Отличное", "настроение несколько улучшилось"},
      {&leisure::kVisit, "Скверное", false, false, "Скверное", "настроение осталось прежним"},
      {&leisure::kSauna, "Скверное", true, true, "Плохое", "Это вам подняло настроение !"},
      {&leisure::kSauna, "Отличное", true, false, "Отличное", "Это вам подняло настроение !"},
      {&leisure::kSauna, "Нормальное", false, false, "Нормальное", "Это вам подняло настроение !"},
  };
  for (const Case& c : cases) {
    core::GameState s;
    // Enough for either pastime: the visit leaves 20, the sauna 5.
    s.Money = 25;
    s.Emoc = c.mood;
    s.Bonus = 10;
    const std::uint64_t seed = seedFor(*c.pastime, c.lucky, c.point);
    core::Random r(seed), mirror(seed);
    const auto spent = leisure::spend(s, r, *c.pastime);
    ASSERT_TRUE(spent);
    const std::string where = std::string(c.pastime->texts[0]) + " / " + c.mood;
    EXPECT_EQ(spent->lucky, c.lucky) << where;
    EXPECT_EQ(s.Emoc, c.moodAfter) << where;
    EXPECT_EQ(s.Bonus, c.point ? 11 : 10) << where;
    EXPECT_EQ(s.Money, 25 - c.pastime->price) << where;
    EXPECT_EQ(spent->lines[0], c.pastime->texts[0]) << where;
    EXPECT_EQ(spent->lines[1], c.line2) << where;
    // The point is drawn for only after the mood draw has come out.
    mirror.below(c.pastime->mood.odds);
    // The mirror has to repeat exactly the draws spend made, one or two, for the streams to match
    // again.
    if (c.lucky) mirror.below(c.pastime->point.odds);
    EXPECT_TRUE(sameStream(r, mirror)) << where;
  }
}

TEST(Pastimes, TheMoodLine) {
  core::GameState s;
  s.Emoc = "Плохое";
  // The mood's name is appended to the fixed words unchanged.
  EXPECT_EQ(leisure::moodLine(s), "Ваше настроение - Плохое");
}

}  // namespace
