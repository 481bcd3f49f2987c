// Helpers for the BBS window's scenarios: a player with the equipment in the BBS window, and
// calls whose draws are chosen. With the clock held, the window is the only one drawing.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "core/seed_search.h"
#include "support/scenario.h"
#include "work/bbs_rules.h"
#include "work/bbs_window.h"

namespace testing_support {

enum class Clock { Held, Running };

// A named player with computer, memory, disk and this modem, in the BBS window.
inline void openBbs(Scenario& s, const char* modem = "2400bit", Clock clock = Clock::Held) {
  s.enterName("Вася");
  s.host.run([&] {
    if (clock == Clock::Held) s.main().pauseClock();
    s.state().Computer = "386DX-40";
    s.state().Memory = "4Mb";
    s.state().HDD = "210Mb";
    s.state().Modem = modem;
  });
  ASSERT_TRUE(s.host.click(s.main().Panel12));
  ASSERT_EQ(s.topDialog(), &s.form("Form7"));
}

inline game::BbsWindow& bbsWindow(Scenario& s) {
  return static_cast<game::BbsWindow&>(s.form("Form7"));
}

enum class LineKind { Free, Busy };

// Seeds the generator so that the next call gets through its four draws and finds the line
// free or busy. Returns the tick at which a busy line frees.
inline int seedCall(Scenario& s, LineKind line) {
  const int range = work::bbs::busyRange(s.state().Hour);
  int target = 0;
  const std::uint64_t seed = core::testing::seedWhere([&](core::Random& r) {
    if (r.below(10) == 2 || r.below(20) == 15 || r.below(25) == 7 || r.below(40) == 30)
      return false;
    target = 50 + r.below(range);
    return (r.below(3) != 2) == (line == LineKind::Busy);
  });
  s.host.run([&] { s.random.seed(seed); });
  return target;
}

// Calls on a free line and waits until on line.
inline void goOnLine(Scenario& s) {
  seedCall(s, LineKind::Free);
  ASSERT_TRUE(s.host.click(bbsWindow(s).Button2));
  s.host.advance(5500);
  ASSERT_TRUE(bbsWindow(s).Panel3.visible());
}

// openBbs, then goOnLine: the window on line, ready for the board and the transfers.
inline game::BbsWindow& onLine(Scenario& s, const char* modem = "2400bit") {
  openBbs(s, modem);
  goOnLine(s);
  return bbsWindow(s);
}

}  // namespace testing_support
