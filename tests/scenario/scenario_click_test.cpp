// The scenario's own click: a refused click cannot pass unnoticed.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/scenario.h"

namespace {

using testing_support::Scenario;

TEST(ScenarioClick, ARefusedClickFailsTheTestNamingTheControl) {
  Scenario s;
  s.enterName("Вася");
  // "Да" of the exit confirmation, which is hidden until asked for.
  EXPECT_NONFATAL_FAILURE(s.host.click(s.main().Button2), "Form1.Button2 \"Да\" refused");
  EXPECT_FALSE(s.host.quitRequested());
}

TEST(ScenarioClick, TryClickOnlySaysWhetherTheClickWasTaken) {
  Scenario s;
  s.enterName("Вася");
  EXPECT_FALSE(s.host.tryClick(s.main().Button2));
  EXPECT_TRUE(s.host.tryClick(s.main().Panel15));
  EXPECT_TRUE(s.main().Panel17.visible()) << "the exit confirmation is up";
  EXPECT_TRUE(s.host.tryClick(s.main().Button3));
}

}  // namespace
