// The attack's shared machinery as rules: the countdown's dots, the dial-up's timeline, the
// network virus's appetite.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "hacking/attack_rules.h"
#include "hacking/targets.h"

namespace {

using hacking::attack::countdownDots;

// With a limit of 20 the row holds 20 - tick dots. With 40 it loses a dot on even ticks, 20 - tick
// / 2, so tick 38 leaves 1. Tick 2 changes nothing because tick 1 has already set 19. Past the
// limit the row is left alone.
TEST(AttackRules, CountdownDots) {
  struct Case {
    int limit, tick;
    std::optional<int> dots;  // nothing: the row stays as it is
  };
  const Case cases[] = {
      {40, 1, 19}, {40, 2, {}}, {40, 3, {}},  {40, 4, 18}, {40, 5, {}},
      {40, 6, 17}, {40, 38, 1}, {40, 39, {}}, {40, 40, 0}, {40, 41, {}},
      {20, 1, 19}, {20, 2, 18}, {20, 19, 1},  {20, 20, 0}, {20, 21, {}},
  };
  for (const Case& c : cases) {
    const auto dots = countdownDots(c.limit, c.tick);
    // Zero dots empties the row while nothing leaves it as it is, so presence is compared before
    // the text.
    ASSERT_EQ(dots.has_value(), c.dots.has_value()) << c.limit << " tick " << c.tick;
    if (dots) {
      EXPECT_EQ(std::string(*dots), std::string(static_cast<std::size_t>(*c.dots), '.'))
          << c.limit << " tick " << c.tick;
    }
  }
}

TEST(AttackRules, TheDialUpTypesTheNumberAndEndsAtThePrompt) {
  core::GameState state;
  state.Program_Run = true;
  std::string typed;
  int prompts = 0;
  for (int step = 1; step <= 46; ++step) {
    const auto d = hacking::attack::dialStep(state);
    EXPECT_EQ(state.Dial_Step, step);
    // A step may bring no text for label 10, so the last one seen is kept for step 11.
    if (d.label == 10 && d.text) typed = *d.text;
    if (step == 11) {
      EXPECT_EQ(typed, "ATDT 33-71-98");
    }
    if (d.prompt) {
      ++prompts;
      EXPECT_EQ(step, 46);
      EXPECT_EQ(d.label, 3);
    }
  }
  EXPECT_EQ(prompts, 1);
  EXPECT_FALSE(state.Program_Run);
}

TEST(AttackRules, TheNetworkVirusGnawsBandsOfSoftware) {
  // Both tested ends of 3-6, 12-14 and 20-25 keep their value; 7 and 11 fall to 3, 15 and 19 to
  // 10, while 26 and 30 lose 7.
  const std::pair<int, int> cases[] = {{0, 0},   {1, 1},   {2, 1},   {3, 3},   {6, 6},
                                       {7, 3},   {11, 3},  {12, 12}, {14, 14}, {15, 10},
                                       {19, 10}, {20, 20}, {25, 25}, {26, 19}, {30, 23}};
  for (const auto& [before, after] : cases)
    EXPECT_EQ(hacking::gnawedSoft(before), after) << before;
}

}  // namespace
