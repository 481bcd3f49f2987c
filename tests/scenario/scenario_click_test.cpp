// The scenario's own click: a refused click cannot pass unnoticed.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>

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

// A name the game does not have, or a control of another kind, fails the step with the name.
TEST(ScenarioLookup, AWrongNameFailsNamingIt) {
  Scenario s;
  struct Case {
    const char* form;
    const char* control;
    const char* said;
  };
  for (const Case c : {Case{"Form3", "Button99", "no control Form3.Button99"},
                       Case{"Form99", "Button1", "no window Form99"}}) {
    try {
      s.control(c.form, c.control);
      ADD_FAILURE() << c.said << ": found";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), c.said);
    }
  }
  EXPECT_THROW(s.control<ui::Label>("Form3", "Button1"), std::invalid_argument);
  EXPECT_EQ(&s.control<ui::Button>("Form3", "Button1"), s.form("Form3").find("Button1"));
}

}  // namespace
