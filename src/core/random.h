// The game's single source of chance. Nothing else in the game reads a clock to draw numbers.
#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace core {

class Random {
 public:
  // Seeded from the system clock, as at program start.
  Random();
  explicit Random(std::uint64_t seed);

  // Uniform over 0..n-1; 0 when n <= 0.
  int below(int n);

  // Seeds again from the seed source (the system clock unless replaced); several screens do
  // this before drawing.
  void reseed();
  void seed(std::uint64_t value);

  // Tests replace the system clock so that reseed() gives known numbers.
  void setSeedSource(std::function<std::uint64_t()> source);

  // A seed read from the system clock.
  static std::uint64_t clockSeed();

 private:
  std::mt19937_64 engine_;
  std::function<std::uint64_t()> seedSource_;
};

}  // namespace core
