// Every break-in target played to its end in the attack window: won, and caught where it can
// be, with the rewards, the fines and the lines the player reads.
#include <gtest/gtest.h>

#include "computer/software_window.h"
#include "core/format.h"
#include "hacking/attack_scenario.h"

namespace {

using core::GameState;
using testing_support::AttackScenario;

// One won attack. The target is a pointer to its state member, so the same test body can set and
// read any task.
struct Win {
  const char* name;
  int GameState::*task;
  int programs;       // the first n of the catalogue
  const char* moves;  // see AttackScenario::play
  // Gains on top of the starting values from atTarget, not totals: BankNmn's 30 turns 100$ into
  // 130$.
  int money, cool, bonus;
  // Counted from 1, as in the window's label names; screenLine turns it into an array index.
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
    {"NetVirus", &GameState::Pro3_State, 7, "1 4 6", 40, 17, 2, 9, "40$ переведены на ваш счет !"},
    {"FbiArchive", &GameState::Pro4_State, 7, "1 2 D", 25, 15, 1, 8,
     "Файл скачен. За него вам дали 25$"},
    {"AnotherBank", &GameState::Pro5_State, 7, "1 7 $1", 30, 18, 2, 9,
     "30$ переведены на ваш счет, пора сматываться"},
};

// Rows of the tables below print and name their cases by their name.
template <typename Row>
requires requires(const Row& r) {
  std::string_view(r.name);
}
// Found by argument-dependent lookup because it shares the row types' namespace; without it
// GoogleTest would print the rows as raw bytes. The constraint keeps it away from types that have
// no name.
std::ostream& operator<<(std::ostream& os, const Row& row) {
  return os << row.name;
}
// GoogleTest builds the test's name from this text, so row names must be unique within a table and
// made of letters and digits only.
struct RowName {
  template <typename Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
    return info.param.name;
  }
};

// A connected player of `status` with the first `programs` of the catalogue, `money`, 100
// points and a coolness of 40, at the target `task`.
void atTarget(AttackScenario& a, int GameState::*task, const char* status = "Сисадмин",
              int programs = 7, int money = 100) {
  a.givePrograms(programs);
  // Runs after the programs are given, so the coolness is 40 at the start whatever that step did.
  // The fixed amounts let the tables hold differences only.
  a.set([&](GameState& g) {
    g.Status = status;
    g.Money = money;
    g.Bonus = 100;
    g.Hack_Cool = 40;
    g.*task = 1;
  });
  // Comes last, so the window opens on a state that is already complete.
  a.openAndConnect();
}

// The label number must be from 1 to 9, since it is used as an index after subtracting 1.
ui::Label& screenLine(game::AttackWindow& w, int label) {
  ui::Label* labels[] = {&w.Label1, &w.Label2, &w.Label3, &w.Label4, &w.Label5,
                         &w.Label6, &w.Label7, &w.Label8, &w.Label9};
  return *labels[label - 1];
}

class TargetWon : public ::testing::TestWithParam<Win> {};

TEST_P(TargetWon, PaysAndEndsTheScript) {
  const Win& row = GetParam();
  AttackScenario a;
  atTarget(a, row.task, "Сисадмин", row.programs);
  a.play(row.moves);

  auto& w = a.window();
  EXPECT_EQ(w.Panel2.caption(), "Задание успешно выполнено !");
  EXPECT_EQ(a.s.audio.count("effect:ok_hack.wav"), 1);
  // 2 means won, while stage 0 means that no script is running any more.
  EXPECT_EQ(a.state().*row.task, 2);
  EXPECT_EQ(a.state().Attack_Stage, 0);
  EXPECT_EQ(a.state().Money, 100 + row.money);
  EXPECT_EQ(a.s.main().Lab_Money.text(), core::moneyText(100 + row.money));
  EXPECT_EQ(a.state().Hack_Cool, 40 + row.cool);
  EXPECT_EQ(a.state().Bonus, 100 + row.bonus);
  EXPECT_TRUE(screenLine(w, row.label).visible());
  EXPECT_EQ(screenLine(w, row.label).text(), row.text);
  // With everything disabled the finished script cannot be fed another program or a second money
  // choice.
  for (ui::Button* b : {&w.Button2, &w.Button3, &w.Button4, &w.Key1, &w.Key2, &w.Key3})
    EXPECT_FALSE(b->enabled()) << b->name();

  // The result stays on screen; nothing more happens until the player leaves.
  a.tick(4);
  // Catches a reward that would be paid again on a later tick.
  EXPECT_EQ(a.state().Money, 100 + row.money);
  a.leave();
  EXPECT_EQ(a.s.topDialog(), nullptr);
  EXPECT_EQ(a.state().*row.task, 2);
}

INSTANTIATE_TEST_SUITE_P(EveryTarget, TargetWon, ::testing::ValuesIn(kWins), RowName());

// One lost attack. Money and coolness are signed changes, so a fine is negative; AnotherBank takes
// no money and costs coolness and software instead.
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

class TargetCaught : public ::testing::TestWithParam<Catch> {};

TEST_P(TargetCaught, WhenTheCountdownRunsOut) {
  const Catch& row = GetParam();
  AttackScenario a;
  // Starts with 20$, less than any of the fines in the table, so a fine of 50$ has to end at -30$
  // and not stop at 0.
  atTarget(a, row.task, "Сисадмин", row.programs, 20);
  a.play("1");  // the countdown's first tick comes with the broken password
  EXPECT_EQ(a.state().Attack_Ticks, 1);
  // The password has already used tick 1, so limit - 1 more reach the limit itself. With a limit
  // of 40 the player is still counting at tick 40 and caught at tick 41.
  a.tick(row.limit - 1);
  EXPECT_EQ(a.state().Attack_Stage, 2) << "still counting at the limit";
  EXPECT_EQ(a.window().Label7.text(), "") << "the row of dots has run out";
  a.tick();

  auto& w = a.window();
  EXPECT_EQ(w.Panel2.caption(), "Задание успешно провалено");
  EXPECT_EQ(a.state().Attack_Stage, 0);
  // Being caught leaves the task active for the moment; what becomes of it is decided when the
  // player leaves the window.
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
                         RowName());

// One guarded bank with the program that beats its guard, used on the last possible tick.
struct LastTick {
  const char* name;
  int GameState::*task;
  int limit;
  int program;
  const char* line7;
};

class CountdownLastTick : public ::testing::TestWithParam<LastTick> {};

TEST_P(CountdownLastTick, ACorrectProgramStillWins) {
  const LastTick& row = GetParam();
  AttackScenario a;
  atTarget(a, row.task);
  a.play("1");
  a.tick(row.limit - 1);
  // The next tick would catch the player, so the program has to be handled before the limit is
  // checked.
  ASSERT_EQ(a.state().Attack_Ticks, row.limit);
  a.play(std::string(1, static_cast<char>('0' + row.program)));  // the tick that runs out
  EXPECT_EQ(a.state().Attack_Stage, 3);
  // The counter is reset, so the old countdown cannot catch the player while he chooses the sum.
  EXPECT_EQ(a.state().Attack_Ticks, 0);
  EXPECT_EQ(a.window().Label7.text(), row.line7);
  EXPECT_EQ(a.window().Label8.text(), "Сколько баксов свистнем у банка ?");
  EXPECT_TRUE(a.window().Key1.visible());
  // The right program only opens the choice; nothing is paid until a key is pressed.
  EXPECT_EQ(a.state().Money, 100);
}

INSTANTIATE_TEST_SUITE_P(Banks, CountdownLastTick,
                         ::testing::Values(LastTick{"BankNmn", &GameState::Task2_State, 40, 3,
                                                    "Запущена программа маскировки...Ok"},
                                           LastTick{"AnotherBank", &GameState::Pro5_State, 20, 7,
                                                    "Запущен антивирус...Вирус уничтожен!"}),
                         RowName());

TEST(Countdown, DotsShrinkEveryOtherTickAndClickEveryTick) {
  AttackScenario a;
  atTarget(a, &GameState::Task2_State);
  a.play("1");
  auto& w = a.window();
  EXPECT_TRUE(w.Label7.visible());
  EXPECT_EQ(w.Label7.text(), std::string(19, '.'));
  a.tick(2);
  EXPECT_EQ(w.Label7.text(), std::string(19, '.')) << "ticks 2 and 3 leave the row";
  a.tick();
  EXPECT_EQ(w.Label7.text(), std::string(18, '.'));
  // Tick 4 left 18 dots. Another 34 ticks at one dot for every two take 17 of them, so a single
  // dot remains at tick 38.
  a.tick(34);
  EXPECT_EQ(w.Label7.text(), ".") << "tick 38";
  EXPECT_EQ(a.s.audio.count("effect:click.wav"), 1 + 38);
}

TEST(Countdown, PlainMaskingAtMoneyHomeIsCaughtAtOnce) {
  AttackScenario a;
  atTarget(a, &GameState::Task3_State, "Юзер");
  // Program 3 is enough at BankNmn, but this bank needs program 4: the wrong choice ends the
  // attack at once, without waiting for the countdown.
  a.play("1 3");
  auto& w = a.window();
  EXPECT_EQ(w.Panel2.caption(), "Задание успешно провалено");
  // The fine of 70$ comes out of the 100$ given by atTarget.
  EXPECT_EQ(a.state().Money, 30);
  EXPECT_EQ(a.state().Hack_Cool, 38);
  EXPECT_EQ(w.Label8.text(), "вы заплатили штраф в размере 70$");
  EXPECT_EQ(a.state().Attack_Ticks, 0);
  EXPECT_FALSE(w.Key1.visible());
  a.leave();
  EXPECT_EQ(a.state().Task3_State, 1) << "the task is offered again";
}

TEST(MoneyChoice, BankNmnPaysOnlyThroughTheFirstKey) {
  AttackScenario a;
  atTarget(a, &GameState::Task2_State, "Юзер");
  a.play("1 4");
  auto& w = a.window();
  EXPECT_EQ(w.Label7.text(), "Запущена крутая программа маскировки...Ok");
  EXPECT_EQ(w.Key1.caption(), "30$");
  EXPECT_EQ(w.Key2.caption(), "70$");
  EXPECT_EQ(w.Key3.caption(), "100000$");
  // A refused sum changes only the message; the stage stays at 3, so the player may choose again.
  // At BankMoneyHome the same key pays its 70$.
  a.play("$2");
  EXPECT_EQ(w.Label9.text(), "Многовато будет :)");
  EXPECT_TRUE(w.Label9.visible());
  EXPECT_EQ(a.state().Attack_Stage, 3);
  a.play("$3");
  EXPECT_EQ(w.Label9.text(), "Щас! Размечтался, вали отсюда пока не засекли");
  EXPECT_EQ(a.state().Attack_Stage, 3);
  EXPECT_EQ(a.state().Money, 100);
  a.tick(10);
  EXPECT_EQ(a.state().Attack_Stage, 3) << "no time limit on the choice";
  a.play("$1");
  EXPECT_EQ(a.state().Money, 130);
  EXPECT_EQ(w.Panel2.caption(), "Задание успешно выполнено !");
  // The press is used up by the tick that paid, so it cannot carry over into the next attack.
  EXPECT_FALSE(a.state().Key1_Pressed);
}

TEST(MoneyChoice, TwoKeysInOneTickPayOnlyOnce) {
  AttackScenario a;
  atTarget(a, &GameState::Task3_State, "Юзер");
  a.play("1 4");
  // Both keys are pressed before any tick passes. A click only leaves a flag for the script to
  // read on its next tick, and Key2 goes first to show that the order of clicking does not decide.
  ASSERT_TRUE(a.s.host.click(a.window().Key2));
  ASSERT_TRUE(a.s.host.click(a.window().Key1));
  a.tick();
  EXPECT_EQ(a.state().Money, 130) << "the first key in order pays; the other is dropped";
  EXPECT_EQ(a.window().Label9.text(), "30$ переведены на ваш счет, пора сматываться");
  // The losing key's flag must be cleared too, or it would be left for a later tick to find.
  EXPECT_FALSE(a.state().Key2_Pressed);
  EXPECT_EQ(a.state().Task3_State, 2);
}

TEST(MoneyChoice, AnotherBankOffersItsOwnThirdKey) {
  AttackScenario a;
  atTarget(a, &GameState::Pro5_State);
  a.play("1 7");
  EXPECT_EQ(a.window().Key3.caption(), "999$");
  a.play("$3");
  EXPECT_EQ(a.window().Label9.text(), "Щас! Размечтался, вали отсюда пока не засекли");
  a.play("$2");
  // The second key pays at this bank: 100 + 70.
  EXPECT_EQ(a.state().Money, 170);
  EXPECT_EQ(a.state().Pro5_Done, 1);
}

TEST(Download, FillsTheGaugeFourPercentATick) {
  AttackScenario a;
  atTarget(a, &GameState::Pro1_State);
  a.play("1 2");
  auto& w = a.window();
  EXPECT_EQ(w.Label6.text(), "Вы получили доступ к программному архиву");
  EXPECT_TRUE(w.Key3.visible());
  EXPECT_FALSE(w.Key1.visible());
  EXPECT_EQ(w.Key3.caption(), "Скачать программу");
  // Archives reuse the third money key as a wide download button, so its caption, place and size
  // all change.
  EXPECT_EQ(w.Key3.bounds(), (ui::Rect{8, 120, 120, 20}));
  a.tick(3);
  EXPECT_FALSE(w.Gauge1.visible()) << "nothing until the player asks";
  ASSERT_TRUE(a.s.host.click(w.Key3));
  a.tick();
  EXPECT_TRUE(w.Gauge1.visible());
  EXPECT_EQ(w.Gauge1.progress(), 4);
  // Disabled once the download runs, so it cannot be started a second time.
  EXPECT_FALSE(w.Key3.enabled());
  // One tick gave 4 percent, and 23 more make 24 * 4 = 96. The 25th tick fills the gauge.
  a.tick(23);
  EXPECT_EQ(w.Gauge1.progress(), 96);
  EXPECT_EQ(a.state().Attack_Stage, 3);
  a.tick();
  EXPECT_EQ(w.Gauge1.progress(), 100);
  // The result line is moved down from its usual 136 while a download is shown.
  EXPECT_EQ(w.Label8.top(), 141);
  EXPECT_EQ(w.Label8.text(), "Программа скачена. За нее вам дали 30$");
  EXPECT_EQ(w.Panel2.caption(), "Задание успешно выполнено !") << "paid in the same tick";

  // The next attack finds the keys and the gauge back in their places.
  a.leave();
  // The same window object is shown again, so whatever the download moved, disabled or filled has
  // to be put back at opening.
  a.open();
  EXPECT_EQ(w.Key3.bounds(), (ui::Rect{136, 153, 57, 20}));
  EXPECT_TRUE(w.Key3.enabled());
  EXPECT_FALSE(w.Key3.visible());
  EXPECT_FALSE(w.Gauge1.visible());
  EXPECT_EQ(w.Gauge1.progress(), 0);
  EXPECT_EQ(w.Label8.top(), 136);
}

TEST(Download, TheFbiFileTakesFiftyTicks) {
  AttackScenario a;
  atTarget(a, &GameState::Pro4_State);
  a.play("1 2 $3");
  // The key press in play already brought the first tick, so 48 more give 49 * 2 = 98 percent. The
  // next tick is the fiftieth.
  a.tick(48);
  EXPECT_EQ(a.window().Gauge1.progress(), 100 - 2) << "2 percent a tick";
  EXPECT_EQ(a.state().Attack_Stage, 3);
  a.tick();
  EXPECT_EQ(a.state().Pro4_State, 2);
}

TEST(Rewards, ProfessionalPointsOnlyForASysadminOrBetter) {
  AttackScenario a;
  atTarget(a, &GameState::Pro2_State, "Программист");
  a.play("1 2 5");
  // A "Сисадмин" earns 3 points for this same win. The money and the done counter do not depend on
  // the status.
  EXPECT_EQ(a.state().Bonus, 100);
  EXPECT_EQ(a.state().Money, 140);
  EXPECT_EQ(a.state().Pro2_Done, 1);
}

TEST(Rewards, TheAntivirusArchiveMakesAProfessional) {
  AttackScenario a;
  atTarget(a, &GameState::Task4_State, "Юзер");
  a.play("1 2");
  // This flag is what makes the hub offer professional tasks in place of the beginner ones.
  EXPECT_TRUE(a.state().Hack_Pro);
  EXPECT_EQ(a.state().Anti_Virus, "Хакерский");
  EXPECT_EQ(a.s.main().Lab_Anti_Virus.text(), "Хакерский");
  EXPECT_EQ(a.s.main().Lab_Anti_Virus.left(), 120);
}

TEST(Rewards, TheFirmGivesTheMaskingProgram) {
  AttackScenario a;
  // Starts with programs 1 and 2 only, so the masking program, number 3, can come only from the
  // reward.
  atTarget(a, &GameState::Task1_State, "Юзер", 2);
  a.play("1 2");
  EXPECT_TRUE(a.state().Has_Mask);
  a.leave();
  // The count is checked after a new opening, where the won program has to be included.
  a.open();
  EXPECT_EQ(a.state().Program_Count, 3) << "the browser reaches the new program";
}

TEST(Rewards, AProfessionalTaskWonAgainPaysAgain) {
  AttackScenario a;
  atTarget(a, &GameState::Pro2_State);
  a.play("1 2 5");
  a.leave();
  a.set([](GameState& g) { g.Pro2_State = 1; });  // "Рискнем" takes a won task again
  a.openAndConnect();
  a.play("1 2 5");
  // Two payments of 40$ on top of 100$; having done the task before does not reduce the second
  // one.
  EXPECT_EQ(a.state().Money, 180);
  EXPECT_EQ(a.state().Hack_Cool, 40 + 2 * 13);
}

// The system and the software size before and after the virus strikes, and how the main window
// words the remaining size.
struct Gnawing {
  const char* name;
  const char* system;
  int soft;
  const char* systemAfter;
  int softAfter;
  const char* softReadout;
};

class NetworkVirus : public ::testing::TestWithParam<Gnawing> {};

TEST_P(NetworkVirus, EatsTheOldestSystemAndSomeSoftware) {
  const Gnawing& row = GetParam();
  AttackScenario a;
  auto& software = static_cast<game::SoftwareWindow&>(a.s.form("Form4"));
  // Done before atTarget, which opens the attack; atTarget itself sets neither the system nor the
  // software size, so these values last until the virus strikes.
  a.set([&](GameState& g) {
    g.Systema = row.system;
    g.Soft = row.soft;
    software.Button1.setEnabled(false);  // as after its installation
  });
  atTarget(a, &GameState::Pro5_State);
  a.play("1");
  // Together with the tick spent on the password this makes 21, one past this target's limit of
  // 20.
  a.tick(20);
  EXPECT_EQ(a.window().Panel2.caption(), "Задание успешно провалено");
  EXPECT_EQ(a.state().Money, 100) << "no fine";
  EXPECT_EQ(a.state().Hack_Cool, 35);
  EXPECT_EQ(a.state().Systema, row.systemAfter);
  // The rows lose 7 when they have enough, 30 to 23 and 17 to 10, while 5 and 0 stay as they are,
  // so the size does not go below zero.
  EXPECT_EQ(a.state().Soft, row.softAfter);
  EXPECT_EQ(a.s.main().Lab_Soft.text(), row.softReadout);
  const bool wiped = std::string_view(row.systemAfter) == "Пока нет";
  // Only the wiped Windows 3.11 can be installed again. Windows 95 survives, so in that row the
  // button has to stay disabled.
  EXPECT_EQ(software.Button1.enabled(), wiped) << "installable again";
  if (wiped) {
    EXPECT_EQ(a.s.main().Lab_Systema.text(), "Пока нет");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NetworkVirus,
    ::testing::Values(Gnawing{"Windows311AndThirty", "Windows 3.11", 30, "Пока нет", 23, "23Mb"},
                      Gnawing{"FiveStaysFive", "Windows 3.11", 5, "Пока нет", 5, "5Mb"},
                      Gnawing{"NothingReadsNone", "Windows 3.11", 0, "Пока нет", 0, "Пока нет"},
                      Gnawing{"Windows95Survives", "Windows 95", 17, "Windows 95", 10, "10Mb"}),
    RowName());

}  // namespace
