/*
 * Wraps a 64-bit Mersenne Twister whose seed can be replaced, so that a fixed seed repeats the
 * same draws.
 */
#include "core/random.h"

#include <chrono>
#include <utility>

namespace core {

Random::Random() : Random(clockSeed()) {}

Random::Random(std::uint64_t seed) : engine_(seed), seedSource_(&Random::clockSeed) {}

int Random::below(int n) {
  if (n <= 0) return 0;
  // Rejection keeps every value equally likely and gives the same numbers on every library,
  // unlike std::uniform_int_distribution.
  const auto bound = static_cast<std::uint64_t>(n);
  // Unsigned wrap-around makes this 2^64 mod n. For n = 3 it is 1, so only r = 0 is rejected and
  // the values left divide evenly by 3.
  const std::uint64_t threshold = (0 - bound) % bound;
  for (;;) {
    const std::uint64_t r = engine_();
    if (r >= threshold) return static_cast<int>(r % bound);
  }
}

void Random::reseed() {
  // An empty source falls back to the clock, as calling an empty std::function throws.
  seed(seedSource_ ? seedSource_() : clockSeed());
}

void Random::seed(std::uint64_t value) {
  engine_.seed(value);
}

void Random::setSeedSource(std::function<std::uint64_t()> source) {
  seedSource_ = std::move(source);
}

std::uint64_t Random::clockSeed() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace core
