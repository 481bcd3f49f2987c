// The attack window itself: the road from the hub, the dial-up, the program browser, the
// password box, and what every opening puts back.
#include <gtest/gtest.h>

#include "hacking/attack_scenario.h"
#include "hacking/hub_window.h"

namespace {

using core::GameState;
using testing_support::AttackScenario;

// Goes in through the real menus instead of setting the task by hand, so it also covers the
// hand-over: the hub's break-in page makes task 1 active, "Рискнем" opens the window on that
// target, and leaving resets the hub to its menu.
TEST(AttackWindow, TheHubOpensItAndItsReadoutsFollowTheAttack) {
  AttackScenario a;
  a.givePrograms(2);
  a.set([](GameState& g) { g.Status = "Юзер"; });
  auto& hub = static_cast<game::HubWindow&>(a.s.form("Form10"));
  ASSERT_TRUE(a.s.host.click(a.s.main().Panel11));  // "Хакерство"
  ASSERT_TRUE(a.s.host.click(hub.Button4));         // "Взлом систем"
  EXPECT_EQ(a.state().Task1_State, 1);
  ASSERT_TRUE(a.s.host.click(hub.Button9));  // "Рискнем"
  auto& w = a.window();
  ASSERT_EQ(a.s.topDialog(), &w);
  EXPECT_EQ(w.caption(), "Хакерская атака");
  EXPECT_EQ(w.clientWidth(), 342);
  EXPECT_EQ(w.clientHeight(), 287);
  EXPECT_EQ(w.Panel2.caption(), "Фирма Fool Corporation");
  EXPECT_EQ(a.s.audio.count("effect:yes.wav"), 1);

  // Taken once the window is already open, so the later comparison counts just the hours that pass
  // during the attack.
  const int hours = a.state().Total_Hours;
  a.connect();
  a.play("1 2");
  EXPECT_GT(a.state().Total_Hours, hours) << "the clock goes on under the attack";
  EXPECT_EQ(hub.Lab_Bonus.text(), "3") << "the hub's read-out under the window";
  a.leave();
  ASSERT_EQ(a.s.topDialog(), &hub);
  EXPECT_EQ(hub.caption(), "Хакерство");
  EXPECT_EQ(hub.Button1.caption(), "Вернуться") << "back at the hub's menu";
}

TEST(AttackWindow, TheModemDialsConnectsAndPrompts) {
  AttackScenario a;
  a.givePrograms(1);
  // Task 2 is made active directly, without task 1 being done; the address expected in Label2
  // below belongs to this target.
  a.set([](GameState& g) { g.Task2_State = 1; });
  a.open();
  auto& w = a.window();
  for (ui::Label* l : {&w.Label1, &w.Label2, &w.Label3, &w.Label10})
    EXPECT_FALSE(l->visible()) << l->name();
  EXPECT_FALSE(w.Memo1.visible());
  // The first step of the program run comes after a second, then one every 100 ms.
  a.s.host.advance(1100);  // step 2
  EXPECT_TRUE(w.Label10.visible());
  EXPECT_EQ(w.Label10.text(), "ATDT");
  a.s.host.advance(200);  // step 4
  EXPECT_EQ(w.Label10.text(), "ATDT 3");
  a.s.host.advance(700);  // step 11
  EXPECT_EQ(w.Label10.text(), "ATDT 33-71-98");
  a.s.host.advance(800);  // step 19
  EXPECT_FALSE(w.Label1.visible());
  a.s.host.advance(100);  // step 20
  EXPECT_TRUE(w.Label1.visible());
  EXPECT_EQ(w.Label1.text(), "Соединение с Интернетом...");
  a.s.host.advance(700);  // step 27
  EXPECT_EQ(w.Label1.text(), "Соединение с Интернетом...OK");
  a.s.host.advance(900);  // step 36
  EXPECT_TRUE(w.Label2.visible());
  EXPECT_EQ(w.Label2.text(), "http://www.nmn-bank.com");
  EXPECT_EQ(a.s.audio.count("effect:click.wav"), 0);
  a.s.host.advance(900);  // step 45
  EXPECT_FALSE(w.Label3.visible());
  a.s.host.advance(100);  // step 46: 5.5 s after the opening
  EXPECT_TRUE(w.Label3.visible());
  EXPECT_TRUE(w.Memo1.visible());
  EXPECT_EQ(a.s.audio.count("effect:click.wav"), 1);
  // The prompt hands over from the dial-up timer to the script timer; from here on the attack
  // moves by ticks of Timer1.
  EXPECT_FALSE(w.Timer2.enabled());
  EXPECT_TRUE(w.Timer1.enabled());

  // Leaving puts the modem lines back; the next dial-up runs at 100 ms from its first step.
  a.leave();
  EXPECT_EQ(w.Label1.text(), "Соединение с Интернетом...");
  EXPECT_EQ(w.Label10.text(), "ATDT");
  EXPECT_FALSE(w.Timer1.enabled());
  a.open();
  // Timer2 keeps its 100 ms interval from the first dial-up, so step 45 comes at 4500 ms and the
  // prompt at 4600 ms, without the opening second.
  a.s.host.advance(4500);
  EXPECT_FALSE(w.Label3.visible());
  a.s.host.advance(100);
  EXPECT_TRUE(w.Label3.visible());
}

TEST(AttackWindow, AProgramRunDuringTheDialUpDoesNothing) {
  AttackScenario a;
  a.givePrograms(2);
  a.set([](GameState& g) { g.Task1_State = 1; });
  a.open();
  // At 3000 ms the dial-up is at step 21, well short of the prompt at step 46.
  a.s.host.advance(3000);
  ASSERT_TRUE(a.s.host.click(a.window().Button2));
  EXPECT_TRUE(a.state().Program_Run);
  // Timer2 is past its first second by now, so connect() advances 4600 ms although 2500 ms would
  // reach the prompt. The remaining time already runs the script, which must stay at stage 1 too.
  a.connect();
  EXPECT_FALSE(a.state().Program_Run) << "forgotten at the prompt";
  a.tick(3);
  EXPECT_EQ(a.state().Attack_Stage, 1);
  EXPECT_FALSE(a.window().Label4.visible());
}

TEST(AttackWindow, TheWrongProgramDoesNothing) {
  AttackScenario a;
  // Four programs are given though the task needs two, so that the wrong ones can be run as well.
  a.givePrograms(4);
  a.set([](GameState& g) { g.Task1_State = 1; });
  a.openAndConnect();
  // play() ticks once after each run, so both programs meet the script at stage 1 and neither
  // moves it on.
  a.play("3 4");
  EXPECT_EQ(a.state().Attack_Stage, 1);
  a.play("1");
  EXPECT_EQ(a.state().Attack_Stage, 2);
  EXPECT_EQ(a.window().Label4.text(), "Окей! Программа не подвела - пароль взломан !");
  EXPECT_EQ(a.window().Label5.text(), "Щас надо бы получить доступ архивам компьютера");
  a.tick(3);  // the run of program 1 stays in effect, but this stage wants program 2
  a.play("3 4");
  EXPECT_EQ(a.state().Attack_Stage, 2);
  EXPECT_FALSE(a.window().Label6.visible());
  a.play("2");
  EXPECT_EQ(a.state().Task1_State, 2);
}

TEST(AttackWindow, TheBrowserWalksTheOwnedPrograms) {
  AttackScenario a;
  a.givePrograms(3);
  a.set([](GameState& g) { g.Task1_State = 1; });
  a.open();
  auto& w = a.window();
  EXPECT_EQ(a.state().Program_Count, 3);
  EXPECT_EQ(w.Button2.caption(), "Крякалка паролей");
  EXPECT_EQ(w.Button3.hint(), "Листать программы");
  // The last name appears twice because the third click has nowhere to go: the index runs 2, 3, 3.
  const char* forward[] = {"Получение доступа", "Маскировка хакерских атак",
                           "Маскировка хакерских атак"};
  for (const char* name : forward) {
    ASSERT_TRUE(a.s.host.click(w.Button4));
    EXPECT_EQ(w.Button2.caption(), name);
  }
  EXPECT_EQ(a.state().Program_Index, 3) << "not beyond the last owned";
  ASSERT_TRUE(a.s.host.click(w.Button2));
  EXPECT_TRUE(a.state().Program_Run);
  // From index 3 the three clicks give 2, 1 and 1 again.
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(a.s.host.click(w.Button3));
  EXPECT_EQ(a.state().Program_Index, 1) << "not before the first";
  EXPECT_EQ(w.Button2.caption(), "Крякалка паролей");
  EXPECT_FALSE(a.state().Program_Run) << "browsing forgets the run";
}

// One row of the button test: how many programs are owned, the caption Button2 then shows, whether
// it can run a program, and whether Button3 and Button4 can browse. Browsing needs a second
// program, so one owned program gives run without browse.
struct Owned {
  int programs;
  const char* caption;
  bool run, browse;
};

class ProgramButtons : public ::testing::TestWithParam<Owned> {};

TEST_P(ProgramButtons, NeedTheCrackerAndSomethingToBrowse) {
  const Owned& row = GetParam();
  AttackScenario a;
  a.givePrograms(row.programs);
  a.set([](GameState& g) { g.Task1_State = 1; });
  a.open();
  auto& w = a.window();
  EXPECT_EQ(w.Button2.caption(), row.caption);
  EXPECT_EQ(w.Button2.enabled(), row.run);
  EXPECT_EQ(w.Button3.enabled(), row.browse);
  EXPECT_EQ(w.Button4.enabled(), row.browse);
  // With nothing owned the index is 0, which stands for no program, since the programs count from
  // 1.
  EXPECT_EQ(a.state().Program_Index, row.run ? 1 : 0);
  a.connect();
  // Ticks alone do not advance the attack: no program was run, so stage 1 must hold.
  a.tick(5);
  EXPECT_EQ(a.state().Attack_Stage, 1);
  a.leave();
  EXPECT_EQ(a.s.topDialog(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Owning, ProgramButtons,
                         ::testing::Values(Owned{0, "Нет программ", false, false},
                                           Owned{1, "Крякалка паролей", true, false},
                                           Owned{2, "Крякалка паролей", true, true}));

TEST(AttackWindow, WithoutAnActiveTargetOnlyLeavingIsLeft) {
  AttackScenario a;
  a.givePrograms(2);
  // No task state is 1 here, so the opening finds no target and the stage stays 0. The dial-up and
  // the program buttons still work, but a run has no stage to act on.
  a.open();
  EXPECT_EQ(a.state().Attack_Stage, 0);
  a.connect();
  a.play("1 2");
  EXPECT_EQ(a.state().Attack_Stage, 0);
  EXPECT_FALSE(a.window().Label4.visible());
  a.leave();
  EXPECT_EQ(a.s.topDialog(), nullptr);
}

TEST(AttackWindow, ThePasswordBoxJokesUntilThePasswordIsBroken) {
  AttackScenario a;
  a.givePrograms(2);
  a.set([](GameState& g) { g.Task1_State = 1; });
  a.openAndConnect();
  auto& w = a.window();
  // The answer in Panel2 depends on the stage at the moment of the click: the joke at stage 1, the
  // success line at stage 2. The typed text changes neither.
  ASSERT_TRUE(a.s.host.click(w.Memo1));
  EXPECT_EQ(w.Panel2.caption(), "А пароль тебе бабушка скажет ? :)");
  a.play("1");
  ASSERT_TRUE(a.s.host.type("qwerty"));  // never read
  a.tick();
  EXPECT_EQ(a.state().Attack_Stage, 2);
  ASSERT_TRUE(a.s.host.click(w.Memo1));
  EXPECT_EQ(w.Panel2.caption(), "Пароль успешно взломан !");
}

TEST(AttackWindow, EveryOpeningStartsAfresh) {
  AttackScenario a;
  a.givePrograms(7);
  a.set([](GameState& g) {
    g.Status = "Сисадмин";
    g.Pro3_State = 1;
  });
  a.openAndConnect();
  // This attack leaves Label9 visible at 151. The second opening must both hide it and put it back
  // at 175, or the next target would start with the old layout.
  a.play("1 3 6");
  auto& w = a.window();
  EXPECT_EQ(w.Label9.top(), 151);
  EXPECT_TRUE(w.Label9.visible());
  a.leave();
  a.set([](GameState& g) { g.Pro2_State = 1; });
  a.open();
  EXPECT_EQ(w.Label9.top(), 175);
  for (ui::Label* l : {&w.Label4, &w.Label5, &w.Label6, &w.Label7, &w.Label8, &w.Label9})
    EXPECT_FALSE(l->visible()) << l->name();
  EXPECT_EQ(w.Panel2.caption(), "Компьютерная система");
  EXPECT_EQ(w.Label2.text(), "http://guard.energo-power.com");
  EXPECT_TRUE(w.Button2.enabled());
  EXPECT_EQ(w.Button2.caption(), "Крякалка паролей");
  EXPECT_EQ(a.state().Attack_Stage, 1);
  EXPECT_EQ(a.state().Attack_Ticks, 0);
  // The programs are counted afresh at each opening; a count carried over from the first would
  // read 14.
  EXPECT_EQ(a.state().Program_Count, 7);
}

TEST(AttackWindow, HasNoCloseBoxAndIgnoresTheWindowSystem) {
  AttackScenario a;
  a.set([](GameState& g) { g.Task1_State = 1; });
  a.open();
  EXPECT_EQ(a.window().borderIcons(), ui::kNoBorderIcons);
  // 6000 ms is past the prompt at 5500 ms, so the script timer is running when the close command
  // comes. It must still run afterwards, because leaving by the button would have stopped it.
  a.s.host.advance(6000);
  a.s.host.closeCommand(a.window());
  EXPECT_EQ(a.s.topDialog(), &a.window()) << "only \"Смыться\" leaves";
  EXPECT_TRUE(a.window().Timer1.enabled());
}

}  // namespace
