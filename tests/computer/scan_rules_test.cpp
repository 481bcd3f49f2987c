/*
 * Checks the rules of a virus scan: how far the bar moves per step for a given disk, what the
 * viruses found are worth, and how many are drawn. The draw is replayed with a twin generator,
 * which must be asked in the same order.
 */
#include "computer/scan_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ScanRules, TheBarStepsByTheSizeOfTheDisk) {
  std::vector<int> bar{0};
  while (bar.back() < 100)
    bar.push_back(computer::advanceScan(bar.back(), "210Mb"));
  EXPECT_EQ(bar.size(), 18u);  // 0, 6, ... 96, 100
  EXPECT_EQ(bar[16], 96);
  EXPECT_EQ(bar[17], 100);
  const std::pair<const char*, int> steps[] = {
      {"210Mb", 17}, {"850Mb", 25}, {"1,6Gb", 50}, {"2,5Gb", 100}};
  for (auto [hdd, expected] : steps) {
    int pos = 0, n = 0;
    while (pos < 100) {
      pos = computer::advanceScan(pos, hdd);
      ++n;
    }
    EXPECT_EQ(n, expected) << hdd;
  }
  EXPECT_EQ(computer::advanceScan(40, "Пока нет"), 40) << "no disk never finishes";
}

TEST(ScanRules, VirusesFoundEarnPointsAndSlowTheirAttacks) {
  const std::pair<int, int> odds[] = {{690, 720}, {700, 700}, {120, 150}};
  for (auto [before, after] : odds) {
    core::GameState s;
    // The limit is tested before the addition, not clamped after it: three viruses lift 690 past
    // 700 to 720, while 700 stays.
    s.Virus_Odds = before;
    s.Bonus = 5;
    computer::rewardScan(s, 3);
    EXPECT_EQ(s.Bonus, 8);
    EXPECT_EQ(s.Virus_Odds, after);
  }
  core::GameState clean;
  computer::rewardScan(clean, 0);
  EXPECT_EQ(clean.Bonus, 0);
  EXPECT_EQ(clean.Virus_Odds, 120);
}

TEST(ScanRules, DrawsOneToFourVirusesOneTimeInFour) {
  // The draw follows the generator: a second generator with the same seed tells the outcome.
  for (std::uint64_t seed = 1; seed < 200; ++seed) {
    core::Random r(seed), mirror(seed);
    const int found = computer::drawViruses(r);
    if (mirror.below(4) != 1) {
      EXPECT_EQ(found, 0);
    } else {
      // A drawn 0 counts as one virus, so 1 comes up for two of the five values.
      const int n = mirror.below(5);
      EXPECT_EQ(found, n == 0 ? 1 : n);
    }
  }
}

}  // namespace
