/*
 * Drives the arcade rules directly, without a window or a clock: start takes the price and places
 * the ball, step plays one tick, win hands out the reward. GameState carries the ball's velocity,
 * the tick counter and the last cursor position, while Field carries the positions and the
 * paddle's width in play, so both must be handed on from tick to tick. The fixture starts a paid
 * game before each of its tests; the single-tick tests among them then overwrite it through place.
 * Chance is pinned by a swerve callback, a second generator with the same seed, or a searched
 * seed.
 */
#include "leisure/arcade_rules.h"

#include <gtest/gtest.h>

#include <string_view>

#include "core/ladders.h"
#include "core/seed_search.h"
#include "leisure/arcade_aim.h"

namespace {

namespace arcade = leisure::arcade;
using arcade::Outcome;
using core::testing::sameStream;

// The swerve draw for tests that need a straight path; it relies on 0 differing from kSwerveHit.
int noSwerve() {
  return 0;
}

struct ArcadeRules : ::testing::Test {
  core::GameState s;
  arcade::Field f;
  core::Random r{1998};

  void SetUp() override {
    s.Money = 100;
    // An ASSERT here keeps the test body from running on a game that never started. The price
    // leaves 70 of the 100.
    ASSERT_TRUE(arcade::start(s, f, r));
  }
  // A ball about to move by (dx, dy) from (left, top), the full paddle at paddleLeft, the
  // cursor still and the shrink cycle in its quiet part.
  void place(int left, int top, int dx, int dy, int paddleLeft) {
    // In order: ball left, ball top, paddle left, paddle width, ceiling top. The width is repeated
    // in GameState below, and the two must agree.
    f = {left, top, paddleLeft, 46, 20};
    s.Ball_DX = dx;
    s.Ball_DY = dy;
    s.Paddle_Width = 46;
    s.Arcade_Tick = 3;
    s.Cursor_Pos = {0, 0};
  }
  // The cursor target equals the position set by place, so the travel is 0 and the paddle stays
  // put.
  arcade::Tick still() { return arcade::step(s, f, {0, 0}, noSwerve); }
};

TEST_F(ArcadeRules, AStartTakesTheMoneyAndSetsTheGameUp) {
  core::GameState fresh;
  fresh.Money = 45;
  fresh.Idle_Hours = 30;
  fresh.Cursor_Pos = {300, 200};
  // Leftovers of a finished game, with the paddle down to 2 and the ceiling at 51, show which
  // fields start resets and which it keeps.
  arcade::Field field{1, 1, 120, 2, 51};
  core::Random random(3), mirror(3);
  ASSERT_TRUE(arcade::start(fresh, field, random));
  EXPECT_EQ(fresh.Money, 15);
  EXPECT_EQ(fresh.Idle_Hours, 0);
  EXPECT_EQ(fresh.Ball_DX, 2);
  EXPECT_EQ(fresh.Ball_DY, 2);
  EXPECT_EQ(fresh.Ball_Speed, 2);
  EXPECT_EQ(fresh.Paddle_Width, 46);
  EXPECT_EQ(fresh.Arcade_Tick, 0);
  EXPECT_EQ(field.ceilingTop, 5);
  // The mirror must draw in the same order as start, left before top; swapping these two lines
  // would compare against the wrong numbers.
  EXPECT_EQ(field.ballLeft, 20 + mirror.below(150));
  EXPECT_EQ(field.ballTop, 8 + mirror.below(50));
  // The paddle and the cursor stay where the last game left them.
  EXPECT_EQ(field.paddleLeft, 120);
  // Only the first step brings this up to the 46 already set in GameState.
  EXPECT_EQ(field.paddleWidth, 2);
  EXPECT_EQ(fresh.Cursor_Pos.x, 300);
}

// Each cycle of 31 ticks narrows the paddle by 2 and lowers the ceiling by 2, so a width of 46
// lasts 23 cycles: 23 * 31 = 713 ticks, and the ceiling goes from 5 to 5 + 46 = 51.
TEST_F(ArcadeRules, AWonGameLastsExactly713TicksAndTheCeilingEndsAt51) {
  // The draws counter also times the swerves: one on every 97th draw gives 7 in the 712 draws of a
  // full game.
  int ticks = 0, bounces = 0, draws = 0;
  // Now and then the ball swerves, and the player still follows it.
  auto swerves = [&] { return ++draws % 97 == 0 ? arcade::kSwerveHit : 0; };
  arcade::Tick t;
  // The cap of 2000 ticks turns a game that never ends into a failed check instead of a hang.
  do {
    t = arcade::step(s, f, {leisure::testing::cursorToCatch(s, f), 300}, swerves);
    ++ticks;
    bounces += t.bounces;
    // The ceiling moves twice a cycle, first here and again on the tick that narrows the paddle.
    if (ticks == 15) {
      EXPECT_EQ(f.ceilingTop, 6);
    }
    if (ticks == 31) {
      EXPECT_EQ(s.Paddle_Width, 44);
      EXPECT_EQ(f.paddleWidth, 44);
      EXPECT_EQ(f.ceilingTop, 7);
      EXPECT_EQ(s.Arcade_Tick, 0);
    }
  } while (t.outcome == Outcome::Playing && ticks < 2000);
  EXPECT_EQ(t.outcome, Outcome::Won);
  EXPECT_EQ(ticks, 713);
  EXPECT_EQ(f.ceilingTop, 51);
  EXPECT_EQ(s.Paddle_Width, 0);
  EXPECT_EQ(f.paddleWidth, 2) << "the winning tick leaves the last width on the paddle";
  EXPECT_EQ(draws, 712) << "no swerve is drawn on the winning tick";
  EXPECT_GT(bounces, 30);
}

TEST_F(ArcadeRules, ThePaddleCatchesBetweenItsEdges) {
  // Paddle at 100, 46 wide: it catches a falling ball whose left, after the move, lies above
  // 91 and below 141.
  struct Case {
    int leftAfterMove;
    bool caught;
  };
  const Case cases[] = {{91, false}, {92, true}, {140, true}, {141, false}};
  for (const Case& c : cases) {
    // Starting 2 to the left and at top 78 puts the ball at leftAfterMove and top 80 when the
    // catch is judged. For 92 it then bounces on to left 94, top 78.
    place(c.leftAfterMove - 2, 78, 2, 2, 100);
    const arcade::Tick t = still();
    EXPECT_EQ(t.outcome, Outcome::Playing) << c.leftAfterMove;
    EXPECT_EQ(t.bounces, c.caught ? 1 : 0) << c.leftAfterMove;
    EXPECT_EQ(s.Ball_DY, c.caught ? -2 : 2) << c.leftAfterMove;
    // A caught ball moves once more, on its way up.
    EXPECT_EQ(f.ballTop, c.caught ? 78 : 80) << c.leftAfterMove;
    EXPECT_EQ(f.ballLeft, c.leftAfterMove + (c.caught ? 2 : 0)) << c.leftAfterMove;
  }
}

TEST_F(ArcadeRules, BelowTheFloorLineTheBallIsLostEvenOverThePaddle) {
  struct Case {
    int top, dy;
    Outcome outcome;
    int bounces, topAfter;
  };
  const Case cases[] = {
      {82, 2, Outcome::Playing, 1, 82},   // top 84: still caught
      {83, 2, Outcome::Lost, 0, 83},      // top 85: lost, and sent back up once
      {88, -2, Outcome::Playing, 0, 86},  // a rising ball is not lost
  };
  for (const Case& c : cases) {
    // Left 110 with no sideways speed keeps the ball over the paddle, so the height and direction
    // alone decide the outcome.
    place(110, c.top, 0, c.dy, 100);
    const arcade::Tick t = still();
    EXPECT_EQ(t.outcome, c.outcome) << c.top;
    EXPECT_EQ(t.bounces, c.bounces) << c.top;
    EXPECT_EQ(f.ballTop, c.topAfter) << c.top;
  }
  // Holds for the last row only: the rising ball was not turned.
  EXPECT_EQ(s.Ball_DY, -2);
}

// A bounce costs a second move within the same tick. At the right wall the ball goes 184 to 186,
// turns, and is back at 184, while its top goes 40, 42, 44. The ceiling sets the direction to down
// rather than flipping it: a ball already falling at 19 goes on to 21.
TEST_F(ArcadeRules, WallsAndCeilingSendTheBallBack) {
  struct Case {
    const char* what;
    int left, top, dx, dy;
    int leftAfter, topAfter, dxAfter, dyAfter;
  };
  const Case cases[] = {
      {"right wall", 184, 40, 2, 2, 184, 44, -2, 2},
      {"left wall", 5, 40, -2, 2, 5, 44, 2, 2},
      {"ceiling, rising", 100, 22, 2, -2, 104, 22, 2, 2},
      {"ceiling, already falling", 100, 17, 2, 2, 104, 21, 2, 2},
      {"open field", 100, 40, -2, -2, 98, 38, -2, -2},
  };
  for (const Case& c : cases) {
    place(c.left, c.top, c.dx, c.dy, 10);  // ceiling at 20
    const arcade::Tick t = still();
    EXPECT_EQ(f.ballLeft, c.leftAfter) << c.what;
    EXPECT_EQ(f.ballTop, c.topAfter) << c.what;
    EXPECT_EQ(s.Ball_DX, c.dxAfter) << c.what;
    EXPECT_EQ(s.Ball_DY, c.dyAfter) << c.what;
    EXPECT_EQ(t.bounces, std::string_view(c.what) == "open field" ? 0 : 1) << c.what;
  }
}

TEST_F(ArcadeRules, TheBallSwervesOnDrawThree) {
  place(100, 40, 2, 2, 10);
  arcade::step(s, f, {0, 0}, [] { return arcade::kSwerveHit; });
  EXPECT_EQ(s.Ball_DX, -2);
  // 98 shows that the turn comes before the move; turning afterwards would not end left of 100.
  EXPECT_EQ(f.ballLeft, 98);
}

TEST_F(ArcadeRules, ThePaddleFollowsTheCursorAndStopsAtBothWalls) {
  struct Case {
    int paddleLeft, travel, after;
  };
  // With a width of 46 the paddle's left stays within 2 and 154: 150 + 10 stops at 154, and 5 - 10
  // stops at 2.
  const Case cases[] = {{100, 7, 107},  {100, -7, 93}, {154, 10, 154},
                        {150, 10, 154}, {2, -10, 2},   {5, -10, 2}};
  for (const Case& c : cases) {
    place(100, 40, 2, 2, c.paddleLeft);
    s.Cursor_Pos = {1000, 500};
    arcade::step(s, f, {1000 + c.travel, 0}, noSwerve);
    EXPECT_EQ(f.paddleLeft, c.after) << c.paddleLeft << " " << c.travel;
    EXPECT_EQ(s.Cursor_Prev_X, 1000);
    EXPECT_EQ(s.Cursor_Pos.x, 1000 + c.travel);
    // The shift records the full travel even when a wall stopped the paddle.
    EXPECT_EQ(s.Paddle_Shift, c.travel);
  }
}

TEST(ArcadeFirstTick, JumpsByTheCursorsTravelSinceTheLastGame) {
  // The program's first game measures from x = 0; a later one from the last game's last tick.
  struct Case {
    int lastX, nowX, paddleBefore, paddleAfter;
  };
  const Case cases[] = {
      {0, 80, 51, 131}, {0, 500, 51, 154}, {300, 290, 120, 110}, {900, -50, 120, 2}};
  for (const Case& c : cases) {
    core::GameState s;
    s.Money = 30;
    // Set before start, which leaves it alone, so the first step measures from here: 300 to 290
    // moves the paddle from 120 to 110, and 0 to 500 runs into the wall at 154.
    s.Cursor_Pos = {c.lastX, 0};
    arcade::Field f;
    f.paddleLeft = c.paddleBefore;
    core::Random r(11);
    ASSERT_TRUE(arcade::start(s, f, r));
    arcade::step(s, f, {c.nowX, 0}, noSwerve);
    EXPECT_EQ(f.paddleLeft, c.paddleAfter) << c.lastX << " -> " << c.nowX;
    EXPECT_EQ(f.paddleWidth, 46);
  }
}

TEST(ArcadeWin, LiftsTheMoodOrAtTheBestMoodMayGiveTwoPoints) {
  for (const char* mood : {"Скверное", "Плохое", "Нормальное", "Хорошее"}) {
    core::GameState s;
    s.Emoc = mood;
    s.Bonus = 5;
    s.Idle_Hours = 3;
    core::Random r(1), mirror(1);
    const arcade::Reward reward = arcade::win(s, r);
    EXPECT_TRUE(reward.moodUp);
    EXPECT_EQ(s.Emoc, core::moodUp(mood));
    EXPECT_EQ(s.Bonus, 5) << mood;
    EXPECT_EQ(s.Idle_Hours, 0);
    // Equal streams prove that win drew nothing, since any draw would have moved r past its
    // mirror.
    EXPECT_TRUE(sameStream(r, mirror)) << mood << ": no point draw below the best mood";
  }
  // At the best mood there is one draw out of four; the seed is searched so that it gives 2, worth
  // two points, or something else, worth none.
  for (const bool hit : {true, false}) {
    core::Random r(
        core::testing::seedWhere([&](core::Random& g) { return (g.below(4) == 2) == hit; }));
    core::GameState s;
    s.Emoc = "Отличное";
    s.Bonus = 5;
    const arcade::Reward reward = arcade::win(s, r);
    EXPECT_FALSE(reward.moodUp);
    EXPECT_EQ(s.Emoc, "Отличное");
    EXPECT_EQ(s.Bonus, hit ? 7 : 5);
    EXPECT_EQ(reward.points, hit ? 2 : 0);
  }
}

}  // namespace
