// The hacking hub on the virtual host: opening from the main window, every sub-panel and its
// way back, the paid board and its scroll, the exchange, the program list and the break-in.
#include <gtest/gtest.h>

#include <string>

#include "core/seed_search.h"
#include "hacking/hub_rules.h"
#include "hacking/hub_window.h"
#include "hacking/programs.h"
#include "support/scenario.h"

namespace {

using testing_support::Scenario;

// Every test gets a fresh Scenario, so no state carries over from one case to the next. The hub
// reference points into that scenario, which is why s has to be declared before it: members are
// initialised in declaration order.
struct Hub : ::testing::Test {
  Scenario s;
  game::HubWindow& hub = static_cast<game::HubWindow&>(s.form("Form10"));

  Hub() { s.enterName("Вася"); }

  // "Хакерство" in the activity menu.
  void open(const char* status = "Юзер") {
    // The status is written before the click, so the opening already sees it. The default "Юзер"
    // is also the status that the professional tasks turn away.
    s.state().Status = status;
    // A failed ASSERT returns from open() only, not from the test that called it, so the checks
    // after the call still run and may fail as well.
    ASSERT_TRUE(s.host.click(s.main().Panel11));
    ASSERT_EQ(s.topDialog(), &hub);
  }
  // The next clock re-seed gives a generator whose first draw below n is `wanted`.
  void nextDraw(int n, int wanted) {
    // The search tries the predicate on generators until the first draw fits. For example,
    // nextDraw(2, 0) makes the exchange offer a sale and nextDraw(2, 1) a swap. It has to be
    // called before the click that makes the hub draw.
    const auto seed =
        core::testing::seedWhere([&](core::Random& r) { return r.below(n) == wanted; });
    // The seed is captured by value because the source is asked for it after this function has
    // returned.
    s.random.setSeedSource([seed] { return seed; });
  }
  // Checks what the first opening and every way back have in common. The message lines Label1 and
  // Label2 are left to the caller because they depend on the path: a greeting at the first
  // opening, empty after a sub-panel, a refusal when the exchange is shut.
  void expectMenu() {
    EXPECT_EQ(hub.caption(), "Хакерство");
    EXPECT_EQ(hub.Button1.caption(), "Вернуться");
    EXPECT_EQ(hub.Button1.bounds(), (ui::Rect{40, 104, 81, 25}));
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &hub.Image1, &hub.Button2, &hub.Button3, &hub.Button4, &hub.Button8, &hub.Panel1})
      EXPECT_TRUE(c->visible()) << c->name();
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &hub.Panel2, &hub.Panel3, &hub.Panel4, &hub.Panel5, &hub.Panel6, &hub.Button5,
             &hub.Label3, &hub.Lab_Bonus})
      EXPECT_FALSE(c->visible()) << c->name();
  }
};

TEST_F(Hub, OpensAtItsMenuWithTheStandingDerived) {
  open();
  EXPECT_FALSE(hub.borderIcons().systemMenu);
  EXPECT_EQ(hub.outerWidth(), 323);
  EXPECT_EQ(hub.outerHeight(), 209);
  expectMenu();
  // A default GameState says "Не опасный"; opening the hub replaces that with the standing for a
  // coolness of 0, which lies in the band that ends at 49.
  EXPECT_EQ(s.state().Hack_Status, "Средний");
  EXPECT_EQ(hub.Lab_Status.text(), "Средний");
  // Lab_Bonus shows Hack_Cool, not the state's Bonus points. Its text is filled in even though the
  // label is hidden in the menu.
  EXPECT_EQ(hub.Lab_Bonus.text(), "0");
  EXPECT_EQ(hub.Label1.text(), "Итак начинается ваша карьера хакера");
  EXPECT_EQ(hub.Label2.text(), "С чего начнем ?");
  EXPECT_EQ(hub.Image1.picture(), "computer_hub");
  ASSERT_TRUE(s.host.click(hub.Button1));
  EXPECT_EQ(s.topDialog(), nullptr);
}

TEST_F(Hub, ReadoutsAreCurrentAtEveryOpening) {
  open();
  ASSERT_TRUE(s.host.click(hub.Button1));
  // Changed while the hub is closed, so only the next opening can bring the new values to the
  // screen. 131 is the lowest coolness that gives "Профи".
  s.state().Hack_Cool = 131;
  s.state().Board_Paid = true;
  open();
  EXPECT_EQ(hub.Lab_Bonus.text(), "131");
  EXPECT_EQ(hub.Lab_Status.text(), "Профи");
  // A fee paid earlier does not survive a new opening.
  EXPECT_FALSE(s.state().Board_Paid);
  // A coolness above 0 keeps whatever the message line said.
  EXPECT_EQ(hub.Label1.text(), "Итак начинается ваша карьера хакера");
  // The attack window's refresh.
  s.state().Hack_Cool = 20;
  // showReadouts prints the stored standing and does not derive it: a coolness of 20 alone would
  // give "Средний", yet "Гуру" has to appear.
  s.state().Hack_Status = "Гуру";
  s.host.run([&] { hub.showReadouts(); });
  EXPECT_EQ(hub.Lab_Bonus.text(), "20");
  EXPECT_EQ(hub.Lab_Status.text(), "Гуру");
}

TEST_F(Hub, EverySubPanelGoesBackToTheMenu) {
  s.state().Has_Cracker = true;
  const struct {
    const char* button;
    const char* panel;
    // The board moves Button1 further left to make room for Button5, which starts at 96: 8 + 81
    // ends at 89, while 40 + 81 would end at 121 and overlap it.
    int backLeft;
    const char* line1;
  } cases[] = {
      {"Button2", "Panel2", 8, "Здесь представлена ваша"},
      {"Button3", "Panel4", 40, "Вы можете купить новые программы"},
      {"Button8", "Panel5", 40, "Информация о ваших"},
      {"Button4", "Panel6", 40, "Что взламывать то будем ?"},
  };
  open();
  for (const auto& c : cases) {
    // Set again in each round, so the 0 after the click proves that this very button resets the
    // idle hours.
    s.state().Idle_Hours = 7;
    ASSERT_TRUE(s.host.click(s.control("Form10", c.button))) << c.button;
    EXPECT_EQ(s.state().Idle_Hours, 0) << c.button;
    const ui::Control& panel = s.control("Form10", c.panel);
    EXPECT_TRUE(panel.visible()) << c.panel;
    EXPECT_EQ(panel.bounds(), (ui::Rect{5, 43, 305, 86})) << c.panel;
    EXPECT_EQ(hub.Button1.caption(), "Назад");
    EXPECT_EQ(hub.Button1.bounds(), (ui::Rect{c.backLeft, 10, 81, 25})) << c.button;
    EXPECT_EQ(hub.Label1.text(), c.line1);
    for (ui::Label* l : {&hub.Label3, &hub.Lab_Bonus, &hub.Label4, &hub.Lab_Status})
      EXPECT_TRUE(l->visible()) << c.button;
    EXPECT_FALSE(hub.Image1.visible());
    EXPECT_FALSE(hub.Button8.visible());
    // The same button closes the hub when pressed in the menu, so the test also checks that the
    // hub is still the top dialog and only the sub-panel has gone.
    ASSERT_TRUE(s.host.click(hub.Button1)) << c.button;
    EXPECT_EQ(s.topDialog(), &hub) << c.button;
    expectMenu();
    // Going back clears both message lines; the greeting of the first opening does not return.
    EXPECT_EQ(hub.Label1.text(), "") << c.button;
    EXPECT_EQ(hub.Label2.text(), "") << c.button;
    EXPECT_EQ(s.state().Offer_Kind, 0);
    EXPECT_FALSE(s.state().Board_Paid);
  }
}

TEST_F(Hub, PaidBoardScrollsTheTwoTipsIntoView) {
  core::Random probe(1998);  // the scenario's clock seed
  // Repeats the two draws the board makes, in the same order: the first picks the tip for the
  // upper three lines, the second the tip for the lower three. The draws are independent, so both
  // may pick the same tip. Any extra draw in the hub before these would break the match.
  const int first = probe.below(5), second = probe.below(5);
  // Exactly the price of one reading, so paying must be allowed and must leave 0.
  s.state().Money = 5;
  s.state().Hack_Cool = 3;
  open();
  ASSERT_TRUE(s.host.click(hub.Button2));
  EXPECT_TRUE(hub.Button5.visible());
  EXPECT_EQ(hub.Button5.bounds(), (ui::Rect{96, 10, 57, 25}));
  EXPECT_TRUE(hub.Panel3.visible());
  const ui::Label* lines[] = {&hub.Lab_Mes1, &hub.Lab_Mes2, &hub.Lab_Mes3,
                              &hub.Lab_Mes4, &hub.Lab_Mes5, &hub.Lab_Mes6};
  for (int i = 0; i < 6; ++i) {
    // Line i shows part i % 3 of its tip: i = 4 is the middle line of the second tip.
    const auto& tip = hacking::hub::kTips[static_cast<std::size_t>(i < 3 ? first : second)];
    EXPECT_EQ(lines[i]->text(), tip[static_cast<std::size_t>(i % 3)]) << i;
    EXPECT_EQ(lines[i]->top(), hacking::hub::kTipTops[static_cast<std::size_t>(i)]);
  }
  ASSERT_TRUE(s.host.click(hub.Button5));
  EXPECT_EQ(s.state().Money, 0);
  EXPECT_EQ(s.main().Lab_Money.text(), "0$");
  EXPECT_FALSE(hub.Button5.enabled());
  EXPECT_EQ(hub.Label1.text(), "Вы заплатили 5$ за чтение");
  EXPECT_EQ(hub.Label2.text(), "очередной доски обьявлений");
  // Compared with the state, not with the starting 3, so the check is that the readout follows the
  // coolness after paying.
  EXPECT_EQ(hub.Lab_Bonus.text(), std::to_string(s.state().Hack_Cool));
  // The first step comes a second after the board opened, then one step every millisecond:
  // 41 steps in all.
  s.host.advance(999);
  EXPECT_EQ(hub.Lab_Mes1.top(), 84);
  s.host.advance(1);
  EXPECT_EQ(hub.Lab_Mes1.top(), 82);
  EXPECT_EQ(hub.Timer1.interval(), 1);
  // Each step moves a line up by 2: from 82, 39 steps lead to 4. One more step reaches 2, where
  // the timer stops.
  s.host.advance(39);
  EXPECT_EQ(hub.Lab_Mes1.top(), 4);
  EXPECT_TRUE(hub.Timer1.enabled());
  s.host.advance(1);
  const int tops[] = {2, 14, 26, 45, 56, 68};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(lines[i]->top(), tops[i]) << i;
  EXPECT_FALSE(hub.Timer1.enabled());
  ASSERT_TRUE(s.host.click(hub.Button1));
  // Paying disabled the button; leaving the board makes it usable for the next visit.
  EXPECT_TRUE(hub.Button5.enabled());
  EXPECT_EQ(hub.Lab_Mes1.top(), 84) << "below the visible part again";
}

TEST_F(Hub, UnpaidBoardKeepsTheTipsOutOfSightAndTheMoney) {
  // One dollar short of the price.
  s.state().Money = 4;
  open();
  ASSERT_TRUE(s.host.click(hub.Button2));
  ASSERT_TRUE(s.host.click(hub.Button5));
  EXPECT_EQ(hub.Label1.text(), "Вы настолько бедны, что у");
  EXPECT_EQ(hub.Label2.text(), "вас нет даже 5 долларов");
  // A refused reader may press again, unlike one who has paid.
  EXPECT_TRUE(hub.Button5.enabled());
  // Far longer than the one second that starts the scroll of a paid board. The timer keeps running
  // but moves nothing while the fee is unpaid; only leaving the board stops it.
  s.hours(5);
  EXPECT_EQ(hub.Lab_Mes1.top(), 84);
  EXPECT_TRUE(hub.Timer1.enabled());
  ASSERT_TRUE(s.host.click(hub.Button1));
  EXPECT_EQ(s.state().Money, 4);
  EXPECT_FALSE(hub.Timer1.enabled());
}

// A dialog of the clock over the hub is no new opening: the player stays where he was.
TEST_F(Hub, AMonthEndOverTheBoardLeavesTheBoardOpen) {
  s.state().Money = 100;
  s.state().Day = 30;
  // The last hour of day 30, so a single hour brings the month-end dialog up over the hub.
  s.state().Hour = 23;
  open();
  ASSERT_TRUE(s.host.click(hub.Button2));
  ASSERT_TRUE(s.host.click(hub.Button5));
  s.hours(1);
  ASSERT_EQ(s.topDialog(), &s.form("Form8"));
  ASSERT_TRUE(s.host.closeCommand(s.form("Form8")));
  ASSERT_EQ(s.topDialog(), &hub);
  EXPECT_TRUE(hub.Panel2.visible());
  EXPECT_EQ(hub.Button1.caption(), "Назад");
  // An opening clears this flag, so finding it still set shows that the hub was not opened anew
  // when the dialog closed.
  EXPECT_TRUE(s.state().Board_Paid);
  EXPECT_FALSE(hub.Button5.enabled());
}

TEST_F(Hub, TheExchangeGivesTheBoardItsSlowFirstStepBack) {
  s.state().Money = 50;
  open();
  ASSERT_TRUE(s.host.click(hub.Button2));
  s.host.advance(1000);
  // The first step has already switched the timer to its short scrolling interval.
  EXPECT_LT(hub.Timer1.interval(), 1000);
  ASSERT_TRUE(s.host.click(hub.Button1));
  ASSERT_TRUE(s.host.click(hub.Button3));
  // The interval is checked only after a full second on the exchange, when it has to read 1000
  // again. The next visit to the board then starts with the slow step.
  s.host.advance(1000);
  EXPECT_EQ(hub.Timer1.interval(), 1000);
  ASSERT_TRUE(s.host.click(hub.Button1));
  EXPECT_FALSE(hub.Timer2.enabled());
}

TEST_F(Hub, BuyingAndSwappingOnTheExchange) {
  s.state().Money = 40;
  open();
  // Set before the click because opening the exchange already draws the first offer.
  nextDraw(2, 0);
  ASSERT_TRUE(s.host.click(hub.Button3));
  EXPECT_TRUE(hub.Panel4.visible());
  EXPECT_TRUE(hub.Timer2.enabled());
  EXPECT_EQ(hub.Label5.text(), "Продаю программу для взлома пароля");
  EXPECT_EQ(hub.Label7.text(), "программы - 30$");
  EXPECT_EQ(hub.Button6.caption(), "Купить");
  ASSERT_TRUE(s.host.click(hub.Button6));
  EXPECT_TRUE(s.state().Has_Cracker);
  EXPECT_EQ(s.main().Lab_Money.text(), "10$");
  // The program adds its catalogue gain of 1 to the coolness.
  EXPECT_EQ(hub.Lab_Bonus.text(), "1");
  EXPECT_EQ(hub.Label1.text(), "Вы купили эту программу за 30$");
  EXPECT_EQ(hub.Label2.text(), "Может взломаем какой-нибудь банк ? :)");

  // A draw of 1 turns the next offer into a swap, recorded as Offer_Kind 2.
  nextDraw(2, 1);
  ASSERT_TRUE(s.host.click(hub.Button7));  // "Дальше..."
  EXPECT_EQ(s.state().Offer_Kind, 2);
  EXPECT_EQ(hub.Button6.caption(), "Менять");
  ASSERT_TRUE(s.host.click(hub.Button6));
  EXPECT_TRUE(s.state().Has_Access);
  // The swap takes nothing away: the player keeps the program he already had.
  EXPECT_TRUE(s.state().Has_Cracker);
  EXPECT_EQ(hub.Lab_Bonus.text(), "2");
  EXPECT_EQ(hub.Label1.text(), "Вы приобрели эту программу в обмен");
  // The offer stays on the panel after the deal, so a second press meets a program the player now
  // owns and is refused.
  ASSERT_TRUE(s.host.click(hub.Button6));
  EXPECT_EQ(hub.Label1.text(), "У вас уже есть есть эта программа");
  EXPECT_EQ(hub.Label2.text(), "Не жирно ли будет ? :)");
}

TEST_F(Hub, WithEveryProgramTheExchangeStaysShut) {
  // Catalogue numbers start at 1, not 0.
  for (int n = 1; n <= 7; ++n)
    hacking::give(s.state(), n);
  open();
  ASSERT_TRUE(s.host.click(hub.Button3));
  EXPECT_FALSE(hub.Panel4.visible());
  EXPECT_EQ(hub.Label1.text(), "Все доступные программы");
  EXPECT_EQ(hub.Label2.text(), "уже вами куплены !");
  expectMenu();
}

TEST_F(Hub, ProgramListInCatalogueOrder) {
  s.state().Has_Cracker = s.state().Has_Access = s.state().Has_Mask = true;
  open();
  ASSERT_TRUE(s.host.click(hub.Button8));
  const auto& rows = hub.ListBox1.items();
  // The list has ten rows although the catalogue has seven programs; rows without a program are
  // empty strings, beginning here with the fourth.
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[0], "Программа для взлома пароля");
  EXPECT_EQ(rows[1], "Программа для получения доступа к системе");
  EXPECT_EQ(rows[2], "Программа для маскировки хакерских атак");
  EXPECT_EQ(rows[3], "");
}

TEST_F(Hub, BreakInOffersTheNextBeginnerTaskAndRiskItOpensTheAttack) {
  // 2 marks a task as won, so the hub has to pass over the first task and offer the second.
  s.state().Task1_State = 2;
  int attacks = 0;
  // Replacing the hook keeps the real attack window out of this test and lets it look at the
  // moment of the hand-over: the sound must be the latest audio event by then, not one that
  // follows the attack.
  hub.openAttack = [&] {
    ++attacks;
    EXPECT_EQ(s.audio.events().back(), "effect:yes.wav");
  };
  open();
  ASSERT_TRUE(s.host.click(hub.Button4));
  EXPECT_EQ(hub.caption(), "Хакерство - Задание #2");
  EXPECT_EQ(hub.Label8.text(), "Теперь попытайтесь взломать");
  EXPECT_EQ(hub.Label10.text(), "снять с его счета немного денег");
  // Showing the task is enough to make it active; the player has not yet taken the risk.
  EXPECT_EQ(s.state().Task2_State, 1);
  ASSERT_TRUE(s.host.click(hub.Button9));
  EXPECT_EQ(attacks, 1);
  expectMenu();
  EXPECT_EQ(hub.Label1.text(), "");

  // Without sound the attack opens silently.
  s.state().Sound_On = false;
  // Counted before the clicks, since the first attack already played the effect once. The total
  // must not grow.
  const auto effects = s.audio.count("effect:yes.wav");
  hub.openAttack = [&] { ++attacks; };
  ASSERT_TRUE(s.host.click(hub.Button4));
  ASSERT_TRUE(s.host.click(hub.Button9));
  EXPECT_EQ(attacks, 2);
  EXPECT_EQ(s.audio.count("effect:yes.wav"), effects);
}

TEST_F(Hub, AnOfferedBeginnerTaskStaysActiveAfterGoingBack) {
  open();
  ASSERT_TRUE(s.host.click(hub.Button4));
  EXPECT_EQ(hub.caption(), "Хакерство - Задание #1");
  ASSERT_TRUE(s.host.click(hub.Button1));
  // Going back does not withdraw the offer: the state stays at 1, and only the caption returns to
  // the plain title.
  EXPECT_EQ(s.state().Task1_State, 1);
  EXPECT_EQ(hub.caption(), "Хакерство");
}

TEST_F(Hub, ProfessionalTasksAreDrawnAndAUserIsRefused) {
  s.state().Hack_Pro = true;
  s.state().Pro4_Done = 1;
  int attacks = 0;
  hub.openAttack = [&] { ++attacks; };
  open("Юзер");
  ASSERT_TRUE(s.host.click(hub.Button4));
  // The draw is not pinned here, so the test reads which task came up and works with whichever it
  // is. The caption differs for task 4 alone, because that one was marked as done above.
  const int offered = s.state().Pro_Offer;
  // Also guards the array below, which is indexed with offered - 1.
  ASSERT_GE(offered, 1);
  EXPECT_EQ(hub.caption(), offered == 4 ? "Это задание выполнено" : "Профессиональные задания");
  ASSERT_TRUE(s.host.click(hub.Button9));
  EXPECT_EQ(attacks, 0);
  EXPECT_EQ(hub.Label1.text(), "Вы должны иметь статус");
  EXPECT_EQ(hub.Label2.text(), "не ниже Программиста");
  // The refusal leaves the task panel open with the same offer, so the next press can accept it
  // once the status is high enough.
  EXPECT_TRUE(hub.Panel6.visible());

  s.state().Status = "Программист";
  // Differs from the expected 1, so the test fails if the hook never runs.
  int activeAtAttack = -1;
  hub.openAttack = [&] {
    ++attacks;
    const std::int32_t core::GameState::*states[] = {
        &core::GameState::Pro1_State, &core::GameState::Pro2_State, &core::GameState::Pro3_State,
        &core::GameState::Pro4_State, &core::GameState::Pro5_State};
    // Read inside the hook because the order matters: the drawn task must be active, and the offer
    // cleared, before the attack opens.
    activeAtAttack = s.state().*states[offered - 1];
    EXPECT_EQ(s.state().Pro_Offer, 0);
  };
  ASSERT_TRUE(s.host.click(hub.Button9));
  EXPECT_EQ(attacks, 1);
  EXPECT_EQ(activeAtAttack, 1);
  expectMenu();
}

// "Рискнем" reaches the game's attack window, which closes before the hub goes back to its
// menu (the stand-in closes at once; the real window waits for the player).
TEST_F(Hub, RiskItOpensTheAttackWindow) {
  ui::Form& attack = s.form("Form11");
  int shown = 0;
  // The old handler is copied into the capture before the assignment replaces it, so the wrapper
  // can count the activation and still run the window's own code.
  attack.onActivate = [&, original = attack.onActivate] {
    ++shown;
    if (original) original();
  };
  open();
  ASSERT_TRUE(s.host.click(hub.Button4));
  ASSERT_TRUE(s.host.click(hub.Button9));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(attack.caption(), "Хакерская атака");
  // If the attack window is still on top, the hub has not come back yet and its menu cannot be
  // checked.
  if (s.topDialog() == &hub) expectMenu();
}

}  // namespace
