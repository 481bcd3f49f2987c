// The hub's rules: the paid board, the break-in tasks and the gate before an attack.
#include "hacking/hub_rules.h"

#include <gtest/gtest.h>

#include <set>

#include "core/seed_search.h"

namespace {

namespace hub = hacking::hub;
using core::GameState;

// The price is taken whole or not at all: 5$ pays and leaves 0, 4$ stays 4$, and a debt of 20$
// stays as it is. An unpaid board must not raise the standing either.
TEST(HubBoard, PaysFiveDollarsAndNeverGoesBelowNothing) {
  const struct {
    int money;
    bool paid;
    int after;
  } cases[] = {{5, true, 0}, {4, false, 4}, {0, false, 0}, {-20, false, -20}, {60, true, 55}};
  for (const auto& c : cases) {
    GameState state;
    state.Money = c.money;
    core::Random random(3);
    const hub::Payment p = hub::payBoard(state, random);
    EXPECT_EQ(p.paid, c.paid) << c.money;
    EXPECT_EQ(state.Board_Paid, c.paid) << c.money;
    EXPECT_EQ(state.Money, c.after) << c.money;
    if (!c.paid) {
      EXPECT_FALSE(p.cooler);
      EXPECT_EQ(state.Hack_Cool, 0);
    }
  }
}

TEST(HubBoard, AReadingMakesCoolerWhenTheDrawOfThreeIsOne) {
  for (const int wanted : {0, 1, 2}) {
    // Finds a seed whose first draw below 3 is the wanted one; payBoard then makes that same draw
    // from a generator with the same seed.
    const auto seed =
        core::testing::seedWhere([&](core::Random& r) { return r.below(3) == wanted; });
    core::Random random(seed);
    GameState state;
    // Enough for the 5$ fee, since an unpaid reading could not raise the standing whatever the
    // draw.
    state.Money = 10;
    state.Hack_Cool = 4;
    EXPECT_EQ(hub::payBoard(state, random).cooler, wanted == 1);
    EXPECT_EQ(state.Hack_Cool, wanted == 1 ? 5 : 4);
  }
}

TEST(HubBoard, TwoTipsDrawnIndependentlyAfterAReseed) {
  core::Random random(1);
  std::uint64_t clock = 0;
  random.setSeedSource([&] { return ++clock; });
  std::set<std::pair<int, int>> seen;
  for (int i = 0; i < 400; ++i) {
    const auto tips = hub::drawTips(random);
    ASSERT_GE(tips[0], 0);
    ASSERT_LT(tips[1], 5);
    seen.insert({tips[0], tips[1]});
  }
  // Five tips in two places give 5 * 5 = 25 pairs; if a repeat were ruled out there would be 20.
  EXPECT_EQ(seen.size(), 25u) << "every pair, the same tip twice included";
  // The same clock gives the same board.
  core::Random a(1), b(2);
  a.setSeedSource([] { return 77; });
  b.setSeedSource([] { return 77; });
  EXPECT_EQ(hub::drawTips(a), hub::drawTips(b));
}

TEST(HubBoard, TheScrollFromBelowEndsInsideThePanel) {
  int top = hub::kTipTops[0], ticks = 0;
  // The test comes before the move, so the last step goes past the stop line and the tip rests at
  // 2. With a step of 2, 41 ticks carry the first tip from 84 to 2 and the sixth from 150 to 68.
  while (top >= hub::kScrollStopTop) {
    top -= hub::kScrollStep;
    ++ticks;
  }
  EXPECT_EQ(ticks, 41);
  EXPECT_EQ(top, 2);
  EXPECT_EQ(hub::kTipTops[5] - 2 * ticks, 68);
}

TEST(HubBreakIn, BeginnerTasksComeInOrderAndTheOfferedOneIsActiveAtOnce) {
  GameState state;
  core::Random random(9);
  // A leftover professional offer, which a beginner offer must clear so that "Рискнем" does not
  // act on it.
  state.Pro_Offer = 4;
  const char* captions[] = {"Хакерство - Задание #1", "Хакерство - Задание #2",
                            "Хакерство - Задание #3", "Хакерство - Задание #4"};
  std::int32_t GameState::*tasks[] = {&GameState::Task1_State, &GameState::Task2_State,
                                      &GameState::Task3_State, &GameState::Task4_State};
  for (int i = 0; i < 4; ++i) {
    for (int visit = 0; visit < 2; ++visit) {  // offered again until done
      const auto offer = hub::offerTask(state, random);
      ASSERT_TRUE(offer);
      EXPECT_EQ(offer->caption, captions[i]);
      EXPECT_EQ(state.*tasks[i], 1);
      EXPECT_EQ(state.Pro_Offer, 0);
    }
    // State 2 is done, and that is what lets the next task come up; state 1 brings the same task
    // again.
    state.*tasks[i] = 2;
  }
  EXPECT_EQ(hub::kBeginnerTasks[0].lines[1], "свои силы в взломе компьютерной ");
  EXPECT_EQ(hub::kBeginnerTasks[3].lines[1], "ловый архив и cтащить оттуда");
  // Every beginner task done without the professional standing: nothing to offer.
  EXPECT_FALSE(hub::offerTask(state, random));
}

TEST(HubBreakIn, ProfessionalDrawAndItsCaption) {
  GameState state;
  state.Hack_Pro = true;
  // The done flag and the state are separate fields: the flag chooses the caption, and the state
  // must come through the draws unchanged.
  state.Pro3_Done = 1;
  state.Pro3_State = 2;
  std::set<int> drawn;
  for (std::uint64_t seed = 1; seed < 200; ++seed) {
    core::Random random(seed);
    // A twin generator with the same seed foretells the draw, which works because offerTask takes
    // its number straight from the generator it is given.
    core::Random probe(seed);
    const int expected = probe.below(5) + 1;
    const auto offer = hub::offerTask(state, random);
    ASSERT_TRUE(offer);
    EXPECT_EQ(state.Pro_Offer, expected);
    EXPECT_EQ(offer->lines, hub::kProTasks[static_cast<std::size_t>(expected - 1)].lines);
    EXPECT_EQ(offer->caption, expected == 3 ? "Это задание выполнено" : "Профессиональные задания");
    drawn.insert(expected);
  }
  EXPECT_EQ(drawn.size(), 5u);
  EXPECT_EQ(state.Pro3_State, 2) << "drawing a task does not change its state";
  // The professional standing goes straight to the draw, even though no beginner task was done
  // here.
  EXPECT_EQ(state.Task1_State, 0);
  EXPECT_EQ(hub::kProTasks[2].lines[2], "Плата за задание 45$");
}

TEST(HubBreakIn, RiskItRefusesAUserOnlyAProfessionalTask) {
  const struct {
    const char* status;
    bool pro;
    bool taken;
  } cases[] = {{"Юзер", true, false},
               {"Юзер", false, true},
               {"Программист", true, true},
               {"Сисадмин", true, true},
               {"Хакер", true, true}};
  for (const auto& c : cases) {
    GameState state;
    state.Status = c.status;
    state.Hack_Pro = c.pro;
    // Set in the rows without the standing too, which shows that the refusal depends on status and
    // standing together, not on the offer.
    state.Pro_Offer = 2;
    EXPECT_EQ(hub::takeTask(state), c.taken) << c.status << c.pro;
    EXPECT_EQ(state.Pro2_State, c.taken ? 1 : 0) << c.status << c.pro;
    // A refusal keeps the offer and leaves the task inactive; taking it uses the offer up.
    EXPECT_EQ(state.Pro_Offer, c.taken ? 0 : 2) << c.status << c.pro;
  }
}

TEST(HubBreakIn, RiskItMakesAWonProfessionalTaskActiveAgain) {
  GameState state;
  state.Status = "Программист";
  state.Hack_Pro = true;
  // The task is already won, yet taking it again moves its state from 2 back to 1.
  state.Pro5_State = 2;
  state.Pro_Offer = 5;
  EXPECT_TRUE(hub::takeTask(state));
  EXPECT_EQ(state.Pro5_State, 1);
  // A beginner offer leaves every professional state alone.
  GameState beginner;
  beginner.Status = "Юзер";
  EXPECT_TRUE(hub::takeTask(beginner));
  for (const auto& task : hub::kProTasks)
    EXPECT_EQ(beginner.*task.state, 0);
}

// The standing is worked out from the coolness, 75 giving "Крутой", while the paid board, the
// offer and Hub_Spare2 are cleared. Without this a board paid for once would still count as paid
// on the next visit.
TEST(HubMenu, AReturnToTheMenuDerivesTheStandingAndForgetsTheVisit) {
  GameState state;
  state.Hack_Cool = 75;
  state.Board_Paid = true;
  state.Offer_Kind = 4;
  state.Hub_Spare2 = 9;
  hub::resetVisit(state);
  EXPECT_EQ(state.Hack_Status, "Крутой");
  EXPECT_FALSE(state.Board_Paid);
  EXPECT_EQ(state.Offer_Kind, 0);
  EXPECT_EQ(state.Hub_Spare2, 0);
}

}  // namespace
