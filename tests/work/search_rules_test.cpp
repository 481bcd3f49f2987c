/*
 * Checks the rules of a search with no window: how long it is drawn to last, when and how it ends,
 * and which target a number stands for. The tests fill the search fields of a bare GameState, call
 * start, tick, target and finish on it, and look at the fields and outcomes. Where draws matter, a
 * twin Random of the same seed is compared with the one handed over: the streams stay alike only
 * if both have drawn equally often.
 */
#include "work/search_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "core/seed_search.h"

namespace work::search {
namespace {

using core::GameState;
using core::Random;
using core::testing::sameStream;
using core::testing::seedWhere;

TEST(SearchStart, LastsThreeToSixTicksThreeMostOften) {
  std::array<int, 7> seen{};
  for (std::uint64_t seed = 1; seed <= 7000; ++seed) {
    Random random(seed);
    Random twin(seed);
    GameState s;
    // A leftover count, so that the zero expected below can only come from start.
    s.Search_Count = 9;
    start(s, random);
    // Draws of 0 to 3 all give three ticks, higher ones stand: a 1 becomes 3, a 5 stays 5.
    EXPECT_EQ(s.Search_Ticks, std::max(3, twin.below(7))) << seed;
    EXPECT_EQ(s.Search_Count, 0);
    EXPECT_TRUE(sameStream(random, twin)) << "one draw per start";
    ++seen[static_cast<std::size_t>(s.Search_Ticks)];
  }
  EXPECT_EQ(seen[0] + seen[1] + seen[2], 0);
  // 4 in 7 for three ticks, 1 in 7 for each of the others.
  EXPECT_NEAR(seen[3], 4000, 200);
  for (int ticks = 4; ticks <= 6; ++ticks)
    EXPECT_NEAR(seen[static_cast<std::size_t>(ticks)], 1000, 120) << ticks;
}

TEST(SearchStart, AZeroDrawMeansThreeTicksAndASixDrawSix) {
  const auto zero = seedWhere([](Random& r) { return r.below(7) == 0; });
  const auto six = seedWhere([](Random& r) { return r.below(7) == 6; });
  GameState s;
  Random a(zero);
  start(s, a);
  EXPECT_EQ(s.Search_Ticks, 3);
  Random b(six);
  start(s, b);
  EXPECT_EQ(s.Search_Ticks, 6);
}

// A search of four ticks: three quiet ticks that draw nothing, then the one draw.
TEST(SearchTick, EndsAtTheLastTickOneTimeInFourEmptyHanded) {
  struct Case {
    int draw;
    Outcome outcome;
  };
  const Case cases[] = {
      {0, Outcome::Found}, {1, Outcome::NothingFound}, {2, Outcome::Found}, {3, Outcome::Found}};
  for (const Case& c : cases) {
    const auto seed = seedWhere([&](Random& r) { return r.below(4) == c.draw; });
    Random random(seed);
    Random twin(seed);
    GameState s;
    s.Search_Ticks = 4;
    s.Search_Count = 0;
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(tick(s, random), Outcome::Searching) << c.draw;
      EXPECT_EQ(s.Search_Count, i);
    }
    EXPECT_TRUE(sameStream(random, twin)) << "quiet ticks draw nothing";
    // The quiet ticks left the stream at its beginning, so a fresh generator of the same seed
    // gives the last tick the draw the case asks for.
    Random again(seed);
    EXPECT_EQ(tick(s, again), c.outcome) << c.draw;
    EXPECT_EQ(s.Search_Count, 4);
  }
}

TEST(SearchTick, AfterTheEndNoTickDoesAnything) {
  Random random(7);
  Random twin(7);
  GameState s;
  s.Search_Ticks = 3;
  // The count already equals the ticks, so the next tick takes it to 4, past the end. An ending is
  // drawn only when the two are equal, not whenever the count has reached the ticks.
  s.Search_Count = 3;
  for (int i = 0; i < 50; ++i)
    EXPECT_EQ(tick(s, random), Outcome::Searching);
  EXPECT_EQ(s.Search_Count, 53);
  EXPECT_TRUE(sameStream(random, twin));
}

TEST(SearchTick, FoundThreeTimesInFour) {
  int found = 0;
  for (std::uint64_t seed = 1; seed <= 4000; ++seed) {
    Random random(seed);
    GameState s;
    start(s, random);
    Outcome last = Outcome::Searching;
    for (int i = 0; i < s.Search_Ticks; ++i)
      last = tick(s, random);
    ASSERT_NE(last, Outcome::Searching) << seed;
    if (last == Outcome::Found) ++found;
  }
  EXPECT_NEAR(found, 3000, 120);
}

TEST(SearchTarget, OneIsTheShopTwoTheJobsAnythingElseNothing) {
  const std::pair<int, Target> cases[] = {{0, Target::None},
                                          {1, Target::Shop},
                                          {2, Target::Jobs},
                                          {3, Target::None},
                                          {-1, Target::None}};
  for (const auto& [value, wanted] : cases) {
    GameState s;
    s.Search_Target = value;
    EXPECT_EQ(target(s), wanted) << value;
    finish(s);
    EXPECT_EQ(s.Search_Target, 0);
  }
}

}  // namespace
}  // namespace work::search
