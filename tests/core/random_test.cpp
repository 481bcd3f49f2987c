/*
 * Pins down what callers may expect of the generator: draws stay inside their range, spread
 * evenly, and repeat exactly for the same seed. Each test builds its own generators from fixed
 * seeds, so the results do not change from run to run. Sequences are compared through `draws`,
 * which advances the generator it is given.
 */
#include "core/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace core {
namespace {

std::vector<int> draws(Random& random, int n, int count) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i)
    out.push_back(random.below(n));
  return out;
}

TEST(Random, StaysBelowItsBound) {
  Random random(7);
  for (int n : {1, 2, 3, 25, 150, 1000}) {
    for (int i = 0; i < 2000; ++i) {
      const int value = random.below(n);
      ASSERT_GE(value, 0);
      ASSERT_LT(value, n);
    }
  }
}

TEST(Random, EmptyRangeGivesZero) {
  Random random(7);
  for (int n : {0, -1, -150})
    EXPECT_EQ(random.below(n), 0);
}

TEST(Random, EveryValueComesUpAlike) {
  Random random(2024);
  // 70000 draws over 7 values give about 10000 each. The limits leave 600 either way, over six
  // standard deviations of about 93.
  std::array<int, 7> counts{};
  for (int i = 0; i < 70000; ++i)
    ++counts[static_cast<std::size_t>(random.below(7))];
  for (int count : counts) {
    EXPECT_GT(count, 9400);
    EXPECT_LT(count, 10600);
  }
}

TEST(Random, SameSeedSameGame) {
  Random a(99);
  Random b(99);
  EXPECT_EQ(draws(a, 150, 50), draws(b, 150, 50));
  Random c(100);
  // A fresh generator is needed, since `a` is already 50 draws into its sequence.
  Random d(99);
  EXPECT_NE(draws(c, 1 << 30, 5), draws(d, 1 << 30, 5));
}

TEST(Random, SeedRestartsTheSequence) {
  Random random(5);
  const auto first = draws(random, 1000, 10);
  random.seed(5);
  EXPECT_EQ(draws(random, 1000, 10), first);
}

TEST(Random, ReseedTakesTheSeedSource) {
  std::uint64_t next = 41;
  Random random(1);
  random.setSeedSource([&next] { return next++; });
  random.reseed();
  const auto from41 = draws(random, 1000, 10);
  random.reseed();
  const auto from42 = draws(random, 1000, 10);

  Random expected41(41);
  Random expected42(42);
  EXPECT_EQ(from41, draws(expected41, 1000, 10));
  EXPECT_EQ(from42, draws(expected42, 1000, 10));
}

}  // namespace
}  // namespace core
