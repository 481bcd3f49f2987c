// Helpers for the virus attack's scenarios: a player with a computer, and a clock tick made to
// raise the attack by seeding the generator for the tick's draws.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "core/ladders.h"
#include "core/seed_search.h"
#include "support/scenario.h"

namespace testing_support {

inline void giveComputer(Scenario& s) {
  s.host.run([&] {
    s.state().Computer = "386DX-40";
    s.state().Memory = "4Mb";
    s.state().HDD = "210Mb";
  });
}

// The next clock tick draws 50 for the attack (after the antivirus check's draw, when there is
// an antivirus to lose, which the seed spares). Runs that hour and expects the dialog.
inline void attackNextHour(Scenario& s) {
  const bool antivirus = core::owned(s.state().Anti_Virus);
  const int odds = s.state().Virus_Odds;
  const std::uint64_t seed = core::testing::seedWhere([&](core::Random& r) {
    if (antivirus && r.below(odds) == 4) return false;
    return r.below(150) == 50;
  });
  s.host.run([&] { s.random.seed(seed); });
  s.hours(1);
  ASSERT_EQ(s.topDialog(), &s.form("Form9"));
}

// Seeds the generator for the draw of "Хрен с ним": 1 takes the own BBS.
inline void seedIgnoreDraw(Scenario& s, bool hitTheBbs) {
  const std::uint64_t seed =
      core::testing::seedWhere([&](core::Random& r) { return (r.below(3) == 1) == hitTheBbs; });
  s.host.run([&] { s.random.seed(seed); });
}

}  // namespace testing_support
