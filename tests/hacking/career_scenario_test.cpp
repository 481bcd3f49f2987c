// A whole hacker career through the hub, as a player plays it: programs from the exchange,
// the four beginner tasks in order, then every professional task until leaving the last
// attack makes the player a "Сисадмин".
#include <gtest/gtest.h>

#include <string>

#include "core/seed_search.h"
#include "hacking/attack_scenario.h"
#include "hacking/hub_window.h"

namespace {

using core::GameState;
using testing_support::AttackScenario;

// Drives the hub's buttons for a whole career. The helpers start from the hub's menu and return to
// it, so they can be chained in any order the game's progress permits; a and its state carry over
// from one call to the next.
class Career : public ::testing::Test {
 protected:
  AttackScenario a;
  // Must stay declared after a, since its initializer looks the form up through a.
  game::HubWindow& hub = static_cast<game::HubWindow&>(a.s.form("Form10"));

  // The exchange's next re-seed draws offer `kind` from a pool of `pool`.
  void nextOffer(int pool, int kind) {
    // Kinds count from 1 and draws from 0. The pool has to be the size the exchange uses at that
    // moment, because the same seed can give another kind with another pool.
    const auto seed =
        core::testing::seedWhere([&](core::Random& r) { return r.below(pool) == kind - 1; });
    // The seed is captured by value because the source outlives this call and stays in force until
    // the next nextOffer().
    a.s.random.setSeedSource([seed] { return seed; });
  }
  // Opens the exchange on offer `kind`, takes it, and goes back to the menu.
  void take(int pool, int kind, const char* line1) {
    nextOffer(pool, kind);
    ASSERT_TRUE(a.s.host.click(hub.Button3));
    ASSERT_EQ(a.state().Offer_Kind, kind);
    ASSERT_TRUE(a.s.host.click(hub.Button6));
    EXPECT_EQ(hub.Label1.text(), line1) << "offer " << kind;
    ASSERT_TRUE(a.s.host.click(hub.Button1));
  }
  // "Взлом систем", "Рискнем", the attack played out, "Смыться": back at the hub's menu.
  void attack(const char* caption, const char* moves) {
    ASSERT_TRUE(a.s.host.click(hub.Button4));
    EXPECT_EQ(hub.caption(), caption);
    ASSERT_TRUE(a.s.host.click(hub.Button9));
    ASSERT_EQ(a.s.topDialog(), &a.window());
    a.connect();
    a.play(moves);
    EXPECT_EQ(a.window().Panel2.caption(), "Задание успешно выполнено !") << caption;
    a.leave();
  }
};

TEST_F(Career, FromTheFirstProgramToSysadmin) {
  a.set([](GameState& g) {
    g.Status = "Юзер";
    g.Bonus = 30;
    g.Money = 400;
  });
  ASSERT_TRUE(a.s.host.click(a.s.main().Panel11));
  ASSERT_EQ(a.s.topDialog(), &hub);

  // The pool grows as the career goes on: 2 at first, 3 after task 2, 5 with the professional
  // standing, and 6 once bomb and network virus are owned.
  take(2, 1, "Вы купили эту программу за 30$");
  take(2, 2, "Вы приобрели эту программу в обмен");
  attack("Хакерство - Задание #1", "1 2");
  EXPECT_TRUE(a.state().Has_Mask);
  attack("Хакерство - Задание #2", "1 3 $1");
  take(3, 3, "Вы купили эту программу за 70$");
  attack("Хакерство - Задание #3", "1 4 $2");
  attack("Хакерство - Задание #4", "1 2");
  EXPECT_TRUE(a.state().Hack_Pro);
  EXPECT_EQ(a.state().Anti_Virus, "Хакерский");
  take(5, 4, "Вы купили эту программу за 40$");
  take(5, 5, "Вы выменяли эту эту программу");
  take(6, 6, "Вы купили эту программу за 70$");
  EXPECT_EQ(hacking::ownedCount(a.state()), 7);
  // Purchases take 30 + 70 + 40 + 70 = 210 and the gains are 30 + 70 = 100, which leaves 290. The
  // two swaps cost nothing.
  EXPECT_EQ(a.state().Money, 400 - 30 + 30 + 70 - 70 - 40 - 70);
  // The exchange gives 1 + 1 + 2 + 3 + 5 + 10 = 22 and the four tasks 3 + 3 + 5 + 5 = 16, together
  // 38.
  EXPECT_EQ(a.state().Hack_Cool, 1 + 1 + 3 + 3 + 5 + 5 + 2 + 3 + 5 + 10);

  a.set([](GameState& g) {
    // A "Юзер" would be refused the professional tasks at "Рискнем".
    g.Status = "Программист";
    g.Bonus = 60;
  });
  const char* moves[] = {"1 2 D", "1 2 5", "1 4 6", "1 2 D", "1 7 $1"};
  int done = 0;
  // Tasks are drawn at random and finished ones come up again, so visits outnumber attacks; the
  // limit of 200 keeps the loop finite.
  for (int visit = 0; done < 5 && visit < 200; ++visit) {
    ASSERT_TRUE(a.s.host.click(hub.Button4));
    // Read before "Рискнем", which sets the offer back to 0.
    const int task = a.state().Pro_Offer;
    ASSERT_GE(task, 1);
    const int GameState::*doneFlags[] = {&GameState::Pro1_Done, &GameState::Pro2_Done,
                                         &GameState::Pro3_Done, &GameState::Pro4_Done,
                                         &GameState::Pro5_Done};
    if (a.state().*doneFlags[task - 1] == 1) {
      EXPECT_EQ(hub.caption(), "Это задание выполнено");
      ASSERT_TRUE(a.s.host.click(hub.Button1));
      continue;
    }
    EXPECT_EQ(hub.caption(), "Профессиональные задания");
    ASSERT_TRUE(a.s.host.click(hub.Button9));
    a.connect();
    a.play(moves[task - 1]);
    EXPECT_EQ(a.window().Panel2.caption(), "Задание успешно выполнено !") << "task " << task;
    ++done;
    // The fifth attack is left outside the loop because leaving it brings up the promotion instead
    // of the hub.
    if (done < 5) {
      a.leave();
      ASSERT_EQ(a.s.topDialog(), &hub);
      EXPECT_EQ(a.state().Status, "Программист");
    }
  }
  ASSERT_EQ(done, 5);
  a.leave();
  ASSERT_EQ(a.s.topDialog(), &a.s.form("Form17")) << "the promotion over the attack window";
  EXPECT_EQ(a.state().Status, "Сисадмин");
  ASSERT_TRUE(a.s.host.click(a.s.control("Form17", "Button1")));
  ASSERT_EQ(a.s.topDialog(), &hub);
  EXPECT_EQ(hub.Button1.caption(), "Вернуться");
  EXPECT_EQ(hub.Lab_Status.text(), a.state().Hack_Status);
  EXPECT_EQ(a.s.main().caption(), "Сисадмин Вася");
  ASSERT_TRUE(a.s.host.click(hub.Button1));
  EXPECT_EQ(a.s.topDialog(), nullptr);
}

}  // namespace
