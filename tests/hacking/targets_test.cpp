// The target table keeps the shape the script engine relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "hacking/attack_rules.h"
#include "hacking/programs.h"
#include "hacking/targets.h"

namespace {

using hacking::Finish;
using hacking::HackTarget;

// The size check is an ASSERT because the last line indexes the table, and a wrong size makes the
// index rules below meaningless.
TEST(Targets, NineTargetsEachWithItsOwnStateBeginnersFirst) {
  const auto targets = hacking::targets();
  ASSERT_EQ(targets.size(), hacking::kTargetCount);
  for (std::size_t i = 0; i < targets.size(); ++i) {
    // Keeping j below i compares each pair once and never a target with itself.
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_NE(targets[i].state, targets[j].state) << i << " and " << j;
    // Both sides are bools, so this binds in both directions: indexes 0 to 3 must have a null
    // done, and those from 4 on must have one.
    EXPECT_EQ(targets[i].done != nullptr, i >= 4) << "only professional tasks have done flags";
    EXPECT_FALSE(targets[i].name.empty());
    EXPECT_FALSE(targets[i].address.empty());
  }
  EXPECT_EQ(targets[0].address, hacking::kFirmAddress);
}

TEST(Targets, EveryScriptStartsWithTheCrackerAndEndsBeforeTheCatch) {
  for (const HackTarget& t : hacking::targets()) {
    SCOPED_TRACE(std::string(t.name) + " " + std::string(t.address));
    ASSERT_FALSE(t.steps.empty());
    ASSERT_EQ(t.steps[0].runs.size(), 1u);
    EXPECT_EQ(t.steps[0].runs[0].program, hacking::kCracker);
    EXPECT_LT(hacking::successStage(t), hacking::attack::kCaught);
    // Gathered over the whole script: one step with a positive limit, or one run with trap set, is
    // enough.
    bool guarded = false;
    for (const hacking::Step& step : t.steps) {
      EXPECT_FALSE(step.runs.empty());
      guarded = guarded || step.limit > 0 ||
                std::ranges::any_of(step.runs, [](const hacking::Run& r) { return r.trap; });
      for (const hacking::Run& r : step.runs) {
        // Program numbers count from 1, so kProgramCount itself is valid and 0 is not.
        EXPECT_GE(r.program, 1);
        EXPECT_LE(r.program, static_cast<int>(hacking::kProgramCount));
        for (const hacking::Line& l : r.lines) {
          EXPECT_GE(l.label, 1);
          EXPECT_LE(l.label, 9);
        }
      }
    }
    // Fails either way round: a guarded script without penalty lines, or penalty lines on a script
    // that has neither limit nor trap.
    EXPECT_EQ(guarded, !t.penalty.lines.empty()) << "a target that can catch says how";
  }
}

TEST(Targets, FinalStagesHaveWhatTheyNeed) {
  for (const HackTarget& t : hacking::targets()) {
    SCOPED_TRACE(std::string(t.address));
    // The last step's keys must agree with finish: absent for None, present with download false
    // for MoneyChoice, present with download true for Download.
    const hacking::Keys* keys = t.steps.back().keys;
    switch (t.finish) {
      case Finish::None:
        EXPECT_EQ(keys, nullptr);
        break;
      case Finish::MoneyChoice:
        ASSERT_EQ(t.answers.size(), 3u);
        EXPECT_GT(t.answers[0].money, 0) << "the first key always pays";
        ASSERT_NE(keys, nullptr);
        EXPECT_FALSE(keys->download);
        break;
      case Finish::Download:
        EXPECT_GT(t.downloadStep, 0);
        // A step of 5 lands on 100 after 20 additions; a step of 7 would go from 98 to 105.
        EXPECT_EQ(100 % t.downloadStep, 0) << "the gauge must read exactly 100";
        ASSERT_NE(keys, nullptr);
        EXPECT_TRUE(keys->download);
        break;
    }
  }
}

}  // namespace
