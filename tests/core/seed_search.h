// Helpers that make the game's generator tell a chosen story: find a seed whose first draws
// come out as a test needs, and check how many draws a rule took.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "core/random.h"

namespace core::testing {

// The first seed whose fresh generator satisfies `wanted`, which may draw from it freely.
template <class Wanted>
std::uint64_t seedWhere(Wanted wanted) {
  for (std::uint64_t seed = 1; seed < 2'000'000; ++seed) {
    Random probe(seed);
    if (wanted(probe)) return seed;
  }
  ADD_FAILURE() << "no seed gives the wanted draws";
  return 0;
}

// True when both generators go on with the same numbers, that is when they have been
// consumed alike so far.
inline bool sameStream(Random& a, Random& b) {
  for (int i = 0; i < 8; ++i) {
    if (a.below(1 << 30) != b.below(1 << 30)) return false;
  }
  return true;
}

}  // namespace core::testing
