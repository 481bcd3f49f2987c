// Real values become integers to the nearest, exact halves to the even neighbour.
#pragma once

#include <cmath>

namespace core {

inline int roundHalfEven(double value) {
  const double below = std::floor(value);
  const double fraction = value - below;
  int result = static_cast<int>(below);
  if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0)) ++result;
  return result;
}

}  // namespace core
