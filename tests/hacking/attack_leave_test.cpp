// "Смыться": unfinished tasks, and the "Сисадмин" and "Хакер" promotions leaving can give.
#include <gtest/gtest.h>

#include "hacking/attack_scenario.h"
#include "hacking/hub_window.h"

namespace {

using core::GameState;
using testing_support::AttackScenario;

// Meets the task side of the "Сисадмин" promotion. Tests add the rank, points and system
// themselves, or take one task back.
void allProfessionalTasksDone(GameState& g) {
  g.Hack_Pro = true;
  g.Pro1_Done = g.Pro2_Done = g.Pro3_Done = g.Pro4_Done = g.Pro5_Done = 1;
}

TEST(Leaving, DuringACountdownCostsNothing) {
  struct Case {
    int GameState::*task;
    int after;
  };
  // Each case names a task field by member pointer, so one body serves both. In `g.*c.task` the
  // plain dot binds first, which reads the pointer from `c` and then applies it to `g`.
  for (const Case c : {Case{&GameState::Task2_State, 1}, Case{&GameState::Pro3_State, 0}}) {
    AttackScenario a;
    a.givePrograms(7);
    a.set([&](GameState& g) {
      g.Status = "Сисадмин";
      g.*c.task = 1;
    });
    a.openAndConnect();
    a.play("1");
    a.tick(5);
    a.leave();
    EXPECT_EQ(a.state().Money, 60);
    EXPECT_EQ(a.state().Hack_Cool, 0);
    EXPECT_EQ(a.state().*c.task, c.after) << "a beginner task waits, a professional one is gone";
  }
}

TEST(Leaving, ForgetsEveryProfessionalTaskNotWon) {
  AttackScenario a;
  a.set([](GameState& g) {
    // State 2 is a task already won and survives leaving. State 1 is one still open: a
    // professional one drops to 0, while the beginner's `Task4_State` is kept.
    g.Pro1_State = 2;
    g.Pro4_State = 1;
    g.Task4_State = 1;
  });
  a.open();
  a.leave();
  EXPECT_EQ(a.state().Pro1_State, 2);
  EXPECT_EQ(a.state().Pro4_State, 0);
  EXPECT_EQ(a.state().Task4_State, 1);
}

TEST(Leaving, AfterTheFifthTaskMakesAProgrammerASysadmin) {
  AttackScenario a;
  auto& hub = static_cast<game::HubWindow&>(a.s.form("Form10"));
  a.set([](GameState& g) {
    allProfessionalTasksDone(g);
    g.Status = "Программист";
    g.Bonus = 100;
    g.Hack_Cool = 95;
  });
  a.open();
  a.leave();
  auto& dialog = a.s.form("Form17");
  ASSERT_EQ(a.s.topDialog(), &dialog);
  EXPECT_EQ(a.s.control<ui::Label>("Form17", "Label4").text(), "Сисадмин");
  EXPECT_EQ(a.state().Status, "Сисадмин");
  EXPECT_EQ(a.s.main().Lab_Status.text(), "Сисадмин");
  EXPECT_EQ(a.state().Virus_Odds, 330);
  // The promotion adds 20 to `Hack_Cool` and 15 to `Bonus`: 95 + 20 and 100 + 15 both come to 115.
  EXPECT_EQ(a.state().Hack_Cool, 115);
  EXPECT_EQ(a.state().Bonus, 115);
  EXPECT_EQ(hub.Lab_Bonus.text(), "115");
  EXPECT_EQ(a.s.main().Lab_Mes1.text(), "Вы достигли статуса");
  EXPECT_EQ(a.s.main().Lab_Mes2.text(), "Сисадмина! Поздравляю !");
  EXPECT_TRUE(a.state().Mes_Shown);
  EXPECT_EQ(a.state().Mes_Time, a.state().Total_Hours);
  // The sound belongs to the "Хакер" step and must stay silent here.
  EXPECT_EQ(a.s.audio.count("effect:ok_hack.wav"), 0);

  ASSERT_TRUE(a.s.host.click(a.s.control("Form17", "Button1")));
  // With `Hack_Cool` at 115, far below 201, the "Хакер" check that follows the dialog gives
  // nothing.
  EXPECT_EQ(a.s.topDialog(), nullptr) << "one promotion only";
  EXPECT_EQ(a.s.main().caption(), "Сисадмин Вася");
  EXPECT_EQ(a.state().Hack_Status, "Офигенный");
  EXPECT_EQ(hub.Lab_Status.text(), "Офигенный");
  EXPECT_TRUE(a.state().Sysadmin_Given);
}

struct Cool {
  int before;  // `Hack_Cool` before the +20 of the promotion
  bool hacker;
};

// GoogleTest finds this through argument-dependent lookup and prints the value for a failed row
// instead of the struct's raw bytes.
void PrintTo(const Cool& c, std::ostream* os) {
  *os << c.before;
}

class LeavingOnOs2 : public ::testing::TestWithParam<Cool> {};

TEST_P(LeavingOnOs2, GoesOnToHackerBetween201And249) {
  const Cool& row = GetParam();
  AttackScenario a;
  a.open();
  // Set just before the click: the clock would make a cool player on OS/2 a "Хакер" itself.
  a.set([&](GameState& g) {
    allProfessionalTasksDone(g);
    g.Status = "Программист";
    g.Bonus = 100;
    g.Hack_Cool = row.before;
    g.Systema = "OS/2 5.0 Warp";
  });
  a.leave();
  ASSERT_EQ(a.s.topDialog(), &a.s.form("Form17"));
  EXPECT_EQ(a.state().Status, "Сисадмин");
  // Closing the first dialog lets the leaving go on to the "Хакер" check, which already counts the
  // +20 of the first promotion.
  ASSERT_TRUE(a.s.host.click(a.s.control("Form17", "Button1")));
  if (row.hacker) {
    ASSERT_EQ(a.s.topDialog(), &a.s.form("Form17")) << "a second dialog in a row";
    EXPECT_EQ(a.state().Status, "Хакер");
    EXPECT_EQ(a.s.main().Lab_Status.text(), "Хакер");
    EXPECT_EQ(a.s.control<ui::Label>("Form17", "Label4").text(), "Хакер");
    EXPECT_EQ(a.state().Virus_Odds, 500);
    EXPECT_EQ(a.s.audio.count("effect:ok_hack.wav"), 1);
    ASSERT_TRUE(a.s.host.click(a.s.control("Form17", "Button1")));
  }
  EXPECT_EQ(a.s.topDialog(), nullptr);
  EXPECT_EQ(a.s.main().caption(), std::string(row.hacker ? "Хакер" : "Сисадмин") + " Вася");
}

// Both limits are tested from each side after the +20: 180 gives 200 and fails, 181 gives 201 and
// passes, 229 gives 249 and passes, 230 gives 250 and fails.
INSTANTIATE_TEST_SUITE_P(Coolness, LeavingOnOs2,
                         ::testing::Values(Cool{180, false}, Cool{181, true}, Cool{229, true},
                                           Cool{230, false}));

TEST(Leaving, AHackerWithTwoHundredPointsWinsTheGame) {
  AttackScenario a;
  a.open();
  // 190 + 20 = 210 lies in the "Хакер" band and 190 + 15 = 205 is past two hundred points, so a
  // single leave runs through to the end of the game.
  a.set([](GameState& g) {
    allProfessionalTasksDone(g);
    g.Status = "Программист";
    g.Bonus = 190;
    g.Hack_Cool = 190;
    g.Systema = "OS/2 5.0 Warp";
  });
  a.leave();
  ASSERT_TRUE(a.s.host.click(a.s.control("Form17", "Button1")));
  auto& dialog = a.s.form("Form17");
  // `Form17` is used again, now for the win: the second dialog, which announces "Хакер" to a
  // player with fewer points, already finds the rank at "Агент ФБР".
  ASSERT_EQ(a.s.topDialog(), &dialog);
  EXPECT_EQ(dialog.caption(), "Вы прошли игру !");
  EXPECT_EQ(a.state().Status, "Агент ФБР");
  ASSERT_TRUE(a.s.host.click(a.s.control("Form17", "Button1")));
  EXPECT_EQ(a.s.main().caption(), "Агент ФБР Вася");
}

TEST(Leaving, TheSysadminPromotionComesOncePerRun) {
  AttackScenario a;
  a.set([](GameState& g) {
    allProfessionalTasksDone(g);
    g.Status = "Программист";
    g.Hack_Cool = 60;
  });
  a.open();
  a.leave();
  ASSERT_TRUE(a.s.host.click(a.s.control("Form17", "Button1")));
  // A rank taken back, as a loaded game may: the step has run in this program run.
  a.set([](GameState& g) {
    g.Status = "Программист";
    g.Hack_Cool = 10;
  });
  a.open();
  a.leave();
  EXPECT_EQ(a.s.topDialog(), nullptr);
  EXPECT_EQ(a.state().Status, "Программист");
  // A second promotion would have made this 30.
  EXPECT_EQ(a.state().Hack_Cool, 10);
  EXPECT_EQ(a.state().Hack_Status, "Средний") << "the standing is still derived";
  EXPECT_EQ(a.s.host.modalLog().size(), 4u) << "two attack windows and one promotion"
                                            << " after the start guide";
}

TEST(Leaving, SeniorRanksGetNoPromotionAndNoNewStanding) {
  for (const char* rank : {"Сисадмин", "Хакер", "Агент ФБР"}) {
    AttackScenario a;
    a.set([&](GameState& g) {
      allProfessionalTasksDone(g);
      g.Status = rank;
      // 215 is inside the 201 to 249 band, the system is OS/2 and the tasks are done, so the rank
      // alone must hold the promotions back.
      g.Hack_Cool = 215;
      g.Hack_Status = "Не опасный";
      g.Systema = "OS/2 5.0 Warp";
    });
    a.open();
    a.leave();
    EXPECT_EQ(a.s.topDialog(), nullptr) << rank;
    EXPECT_EQ(a.state().Status, rank);
    EXPECT_EQ(a.state().Hack_Status, "Не опасный") << rank;
    // The flag marks a promotion given by leaving, so holding the rank does not set it.
    EXPECT_FALSE(a.state().Sysadmin_Given) << rank;
  }
}

TEST(Leaving, NoPromotionBeforeAllFiveAreDone) {
  AttackScenario a;
  a.set([](GameState& g) {
    allProfessionalTasksDone(g);
    // One open task is enough to block the step, even with the other four done.
    g.Pro3_Done = 0;
    g.Status = "Программист";
  });
  a.open();
  a.leave();
  EXPECT_EQ(a.s.topDialog(), nullptr);
  EXPECT_EQ(a.state().Status, "Программист");
}

}  // namespace
