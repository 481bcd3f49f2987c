// Every break-in target played to its end in the attack window: won, and caught where it can
// be, with the rewards, the fines and the lines the player reads.
#include <gtest/gtest.h>

#include "core/format.h"
#include "hacking/attack_scenario.h"

namespace {

using core::GameState;
using testing_support::AttackScenario;

struct Win {
  const char* name;
  int GameState::*task;
  int programs;       // the first n of the catalogue
  const char* moves;  // see AttackScenario::play
  int money, cool, bonus;
  int label;  // a line the win leaves on the screen
  const char* text;
};

// Played by a "Сисадмин", who earns the points of the professional tasks.
const Win kWins[] = {
    {"Firm", &GameState::Task1_State, 2, "1 2", 0, 3, 0, 7,
     "cкачали программу для маскировки хакерских атак."},
    {"BankNmn", &GameState::Task2_State, 4, "1 3 $1", 30, 3, 0, 9,
     "30$ переведены на ваш счет, пора сматываться"},
    {"BankMoneyHome", &GameState::Task3_State, 4, "1 4 $2", 70, 5, 0, 9,
     "70$ переведены на ваш счет, пора сматываться"},
    {"AntivirusArchive", &GameState::Task4_State, 4, "1 2", 0, 5, 5, 7,
     "cкачали офигенно крутой антивирус !"},
    {"StealProgram", &GameState::Pro1_State, 7, "1 2 D", 30, 10, 3, 8,
     "Программа скачена. За нее вам дали 30$"},
    {"FileBomb", &GameState::Pro2_State, 7, "1 2 5", 40, 13, 3, 7,
     "OK! Удаленный компьютер выведен из строя"},
    {"NetVirus", &GameState::Pro3_State, 7, "1 4 6", 40, 17, 2, 9,
     "40$ переведены на ваш счет !"},
    {"FbiArchive", &GameState::Pro4_State, 7, "1 2 D", 25, 15, 1, 8,
     "Файл скачен. За него вам дали 25$"},
    {"AnotherBank", &GameState::Pro5_State, 7, "1 7 $1", 30, 18, 2, 9,
     "30$ переведены на ваш счет, пора сматываться"},
};

void PrintTo(const Win& row, std::ostream* os) {
  *os << row.name;
}

ui::Label& screenLine(game::AttackWindow& w, int label) {
  ui::Label* labels[] = {&w.Label1, &w.Label2, &w.Label3, &w.Label4, &w.Label5,
                         &w.Label6, &w.Label7, &w.Label8, &w.Label9};
  return *labels[label - 1];
}

class TargetWon : public ::testing::TestWithParam<Win> {};

TEST_P(TargetWon, PaysAndEndsTheScript) {
  const Win& row = GetParam();
  AttackScenario a;
  a.givePrograms(row.programs);
  a.set([&](GameState& g) {
    g.Status = "Сисадмин";
    g.Money = 100;
    g.Bonus = 100;
    g.Hack_Cool = 40;
    g.*row.task = 1;
  });
  a.openAndConnect();
  a.play(row.moves);

  auto& w = a.window();
  EXPECT_EQ(w.Panel2.caption(), "Задание успешно выполнено !");
  EXPECT_EQ(a.s.audio.count("effect:ok_hack.wav"), 1);
  EXPECT_EQ(a.state().*row.task, 2);
  EXPECT_EQ(a.state().Attack_Stage, 0);
  EXPECT_EQ(a.state().Money, 100 + row.money);
  EXPECT_EQ(a.s.main().Lab_Money.text(), core::moneyText(100 + row.money));
  EXPECT_EQ(a.state().Hack_Cool, 40 + row.cool);
  EXPECT_EQ(a.state().Bonus, 100 + row.bonus);
  EXPECT_TRUE(screenLine(w, row.label).visible());
  EXPECT_EQ(screenLine(w, row.label).text(), row.text);
  for (ui::Button* b : {&w.Button2, &w.Button3, &w.Button4, &w.Key1, &w.Key2, &w.Key3})
    EXPECT_FALSE(b->enabled()) << b->name();

  // The result stays on screen; nothing more happens until the player leaves.
  a.tick(4);
  EXPECT_EQ(a.state().Money, 100 + row.money);
  a.leave();
  EXPECT_EQ(a.s.topDialog(), nullptr);
  EXPECT_EQ(a.state().*row.task, 2);
}

INSTANTIATE_TEST_SUITE_P(EveryTarget, TargetWon, ::testing::ValuesIn(kWins),
                         [](const auto& row) { return std::string(row.param.name); });

struct Catch {
  const char* name;
  int GameState::*task;
  int programs;
  int limit;  // ticks of the countdown
  int money, cool;
  const char* line7;
  const char* line8;
  int stateAfterLeaving;  // a beginner task stays offered, a professional one is forgotten
};

const Catch kCatches[] = {
    {"BankNmn", &GameState::Task2_State, 4, 40, -50, -1,
     "Внимание! Вас засекли, чтобы не попасть в тюрьму,", "вы заплатили штраф в размере 50$", 1},
    {"BankMoneyHome", &GameState::Task3_State, 4, 40, -70, -2,
     "Внимание! Вас засекли, чтобы не попасть в тюрьму,", "вы заплатили штраф в размере 70$", 1},
    {"NetVirus", &GameState::Pro3_State, 7, 40, -50, -4,
     "Внимание! Вас засекли, чтобы не попасть в тюрьму,", "вы заплатили штраф в размере 50$", 0},
    {"AnotherBank", &GameState::Pro5_State, 7, 20, 0, -5,
     "Опс! Злой и страшный сетевой вирус погрыз", "программы на вашем винчестере ! :)", 0},
};

void PrintTo(const Catch& row, std::ostream* os) {
  *os << row.name;
}

class TargetCaught : public ::testing::TestWithParam<Catch> {};

TEST_P(TargetCaught, WhenTheCountdownRunsOut) {
  const Catch& row = GetParam();
  AttackScenario a;
  a.givePrograms(row.programs);
  a.set([&](GameState& g) {
    g.Status = "Сисадмин";
    g.Money = 20;
    g.Hack_Cool = 40;
    g.*row.task = 1;
  });
  a.openAndConnect();
  a.play("1");  // the countdown's first tick comes with the broken password
  EXPECT_EQ(a.state().Attack_Ticks, 1);
  a.tick(row.limit - 1);
  EXPECT_EQ(a.state().Attack_Stage, 2) << "still counting at the limit";
  EXPECT_EQ(a.window().Label7.text(), "") << "the row of dots has run out";
  a.tick();

  auto& w = a.window();
  EXPECT_EQ(w.Panel2.caption(), "Задание успешно провалено");
  EXPECT_EQ(a.state().Attack_Stage, 0);
  EXPECT_EQ(a.state().*row.task, 1);
  EXPECT_EQ(a.state().Money, 20 + row.money) << "a fine may leave the player in debt";
  EXPECT_EQ(a.s.main().Lab_Money.text(), core::moneyText(20 + row.money));
  EXPECT_EQ(a.state().Hack_Cool, 40 + row.cool);
  EXPECT_EQ(w.Label7.text(), row.line7);
  EXPECT_EQ(w.Label8.text(), row.line8);
  EXPECT_TRUE(w.Label8.visible());
  EXPECT_FALSE(w.Button2.enabled());
  EXPECT_EQ(a.s.audio.count("effect:ok_hack.wav"), 0);
  // The prompt's click and one for every tick of the countdown.
  EXPECT_EQ(a.s.audio.count("effect:click.wav"), 1 + row.limit + 1);

  a.leave();
  EXPECT_EQ(a.state().*row.task, row.stateAfterLeaving);
}

INSTANTIATE_TEST_SUITE_P(EveryGuardedTarget, TargetCaught, ::testing::ValuesIn(kCatches),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
