// The program exchange: the offer pool by progress, every purchase and swap message, and the
// owned programs staying the catalogue's prefix whatever a player does.
#include "hacking/exchange_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "hacking/programs.h"

namespace {

namespace exchange = hacking::exchange;
using core::GameState;

// The kinds that many openings of the exchange draw, each from a fresh clock seed.
std::set<int> kindsDrawn(GameState state) {
  core::Random random(1);
  std::uint64_t clock = 0;
  // Successive draws get seeds 1, 2, 3 and so on; with a constant source every opening would offer
  // the same kind.
  random.setSeedSource([&] { return ++clock; });
  std::set<int> kinds;
  for (int i = 0; i < 300; ++i) {
    const exchange::Offer* offer = exchange::draw(state, random);
    // An empty set tells the caller that there was nothing to offer.
    if (!offer) return {};
    EXPECT_EQ(state.Offer_Kind, offer->kind);
    kinds.insert(offer->kind);
  }
  return kinds;
}

// The sets are compared whole, so a kind offered too early fails as surely as one that does not
// turn up in 300 draws. The first row has everything else in place and shows that task 2 alone
// holds the pool at two kinds; the two "only" rows show that kind 6 needs both bomb and virus.
TEST(Exchange, PoolWidensWithProgress) {
  struct Case {
    const char* what;
    int task2;
    bool pro;
    bool bomb;
    bool virus;
    std::set<int> kinds;
  };
  const Case cases[] = {
      {"before task 2, whatever is owned", 1, true, true, true, {1, 2}},
      {"task 2 done, no professional standing", 2, false, true, true, {1, 2, 3}},
      {"professional, bomb only", 2, true, true, false, {1, 2, 3, 4, 5}},
      {"professional, virus only", 2, true, false, true, {1, 2, 3, 4, 5}},
      {"professional with bomb and virus", 2, true, true, true, {1, 2, 3, 4, 5, 6}},
  };
  for (const Case& c : cases) {
    GameState state;
    // The flags are set directly, without the cheaper programs before them, since the pool depends
    // on just these.
    state.Task2_State = c.task2;
    state.Hack_Pro = c.pro;
    state.Has_Bomb = c.bomb;
    state.Has_Net_Virus = c.virus;
    EXPECT_EQ(kindsDrawn(state), c.kinds) << c.what;
  }
}

TEST(Exchange, NothingIsDrawnWhenAllSevenAreOwned) {
  GameState state;
  for (int n = 1; n <= 7; ++n)
    hacking::give(state, n);
  // A kind left from an earlier visit, to show that an empty draw leaves the field untouched.
  state.Offer_Kind = 3;
  core::Random random(5);
  EXPECT_EQ(exchange::draw(state, random), nullptr);
  EXPECT_EQ(state.Offer_Kind, 3);
}

TEST(Exchange, OffersReadAsOnTheBoard) {
  EXPECT_EQ(exchange::offer(1).lines[2], "программы - 30$");
  EXPECT_EQ(exchange::offer(2).button, "Менять");
  // An offer may need fewer than three lines; the last one is then an empty string.
  EXPECT_EQ(exchange::offer(4).lines[2], "");
  EXPECT_EQ(exchange::offer(6).button, "Купить");
}

// One click on an offer: the state before it, then the message and the changes it must bring.
// owned holds catalogue numbers, not offer kinds. The two differ after the second: kind 3 offers
// program 4, because program 3 comes from task 1 and is not sold.
struct DealCase {
  const char* what;
  int kind;
  int money;
  std::set<int> owned;
  // What follows.
  std::string line1, line2;
  int moneyAfter;
  // Added to the starting 7; 0 also means that the deal must report no change.
  int coolGained;
  bool gets;  // the offered program is owned afterwards
};

// The rows fix the order of the checks. A purchase looks at the money first, so 29$ with the
// cracker owned gives the money message, and the exact price of 30$ is enough. A swap ignores
// money: it first refuses a program already owned, then asks for the one to be given in exchange.
TEST(Exchange, EveryPurchaseAndSwapMessage) {
  const std::string owned1 = "У вас уже есть есть эта программа", owned2 = "Не жирно ли будет ? :)";
  const std::string poor1 = "У вас нет денег даже на такую", poor2 = "дешевую программу ! :)";
  const DealCase cases[] = {
      {"cracker bought",
       1,
       40,
       {},
       "Вы купили эту программу за 30$",
       "Может взломаем какой-нибудь банк ? :)",
       10,
       1,
       true},
      {"cracker at its exact price",
       1,
       30,
       {},
       "Вы купили эту программу за 30$",
       "Может взломаем какой-нибудь банк ? :)",
       0,
       1,
       true},
      {"cracker owned", 1, 40, {1}, owned1, owned2, 40, 0, true},
      {"cracker owned and too little money: the money wins", 1, 29, {1}, poor1, poor2, 29, 0, true},
      {"cracker, too little money", 1, 29, {}, poor1, poor2, 29, 0, false},
      {"cool mask bought",
       3,
       70,
       {1, 2, 3},
       "Вы купили эту программу за 70$",
       "Эта прога нужна для крутой защиты",
       0,
       2,
       true},
      {"cool mask, too little money", 3, 69, {1, 2, 3}, poor1, poor2, 69, 0, false},
      {"bomb bought",
       4,
       100,
       {1, 2, 3, 4},
       "Вы купили эту программу за 40$",
       "Ее назначение думаю понятно",
       60,
       3,
       true},
      {"network antivirus bought",
       6,
       75,
       {1, 2, 3, 4, 5, 6},
       "Вы купили эту программу за 70$",
       "Ее назначение думаю понятно :)",
       5,
       10,
       true},
      {"network antivirus owned", 6, 75, {1, 2, 3, 4, 5, 6, 7}, owned1, owned2, 75, 0, true},
      {"access swapped for the cracker",
       2,
       0,
       {1},
       "Вы приобрели эту программу в обмен",
       "на программу взлома паролей",
       0,
       1,
       true},
      {"access without the cracker",
       2,
       50,
       {},
       "У вас нет программы для взлома",
       "паролей. Обмен не состоится ",
       50,
       0,
       false},
      {"access owned", 2, 50, {1, 2}, owned1, owned2, 50, 0, true},
      {"network virus swapped for the bomb",
       5,
       0,
       {1, 2, 3, 4, 5},
       "Вы выменяли эту эту программу",
       "в обмен на файл-бомбу",
       0,
       5,
       true},
      {"network virus without the bomb",
       5,
       0,
       {1, 2, 3, 4},
       "У вас нет файл-бомбы",
       "Обмен не состоится ",
       0,
       0,
       false},
      {"network virus owned", 5, 0, {1, 2, 3, 4, 5, 6}, owned1, owned2, 0, 0, true},
  };
  for (const DealCase& c : cases) {
    GameState state;
    state.Money = c.money;
    // Starting above zero tells an added gain from a value that was simply set.
    state.Hack_Cool = 7;
    for (int n : c.owned)
      hacking::give(state, n);
    state.Offer_Kind = c.kind;
    const auto deal = exchange::deal(state);
    // Stops here on an empty result, which the lines below would otherwise dereference.
    ASSERT_TRUE(deal) << c.what;
    EXPECT_EQ(deal->message[0], c.line1) << c.what;
    EXPECT_EQ(deal->message[1], c.line2) << c.what;
    EXPECT_EQ(state.Money, c.moneyAfter) << c.what;
    EXPECT_EQ(deal->moneyChanged, c.moneyAfter != c.money) << c.what;
    EXPECT_EQ(state.Hack_Cool, 7 + c.coolGained) << c.what;
    EXPECT_EQ(deal->coolChanged, c.coolGained != 0) << c.what;
    EXPECT_EQ(hacking::owns(state, exchange::offer(c.kind).program), c.gets) << c.what;
    // The program given in a swap stays owned.
    if (const int asked = exchange::offer(c.kind).asked; c.owned.contains(asked)) {
      EXPECT_TRUE(hacking::owns(state, asked)) << c.what;
    }
    EXPECT_EQ(state.Offer_Kind, c.kind) << "the offer stays on the panel";
  }
}

// The offer stays after a purchase. A second click tells the program is owned while the
// money would still have paid for it; with less money left the money message comes last.
TEST(Exchange, ASecondClickOnABoughtOffer) {
  // The cracker costs 30$. From 70$ the first click leaves 40$, enough to pay again, so the second
  // reports it as owned. From 40$ it leaves 10$, and the money message wins.
  const std::pair<int, exchange::Lines> cases[] = {
      {70, exchange::kOwned},
      {40, {"У вас нет денег даже на такую", "дешевую программу ! :)"}},
  };
  for (const auto& [money, message] : cases) {
    GameState state;
    state.Money = money;
    state.Offer_Kind = 1;
    exchange::deal(state);
    const auto again = exchange::deal(state);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->message, message) << money;
    // Charged once, and below the standing is raised once: the second click changes neither.
    EXPECT_EQ(state.Money, money - 30);
    EXPECT_EQ(state.Hack_Cool, 1);
  }
}

// A fresh state has no offer on the panel, so a deal gives an empty result and leaves money and
// programs alone, even with 100$ at hand.
TEST(Exchange, NoOfferNoDeal) {
  GameState state;
  state.Money = 100;
  EXPECT_FALSE(exchange::deal(state));
  EXPECT_EQ(state.Money, 100);
  EXPECT_EQ(hacking::ownedCount(state), 0);
}

// A career played at random: openings of the exchange with deals at random money, and the
// beginner tasks completing whenever what they need is owned (task 1 needs programs 1 and 2
// and gives program 3, task 3 needs program 4, task 4 brings the professional standing).
TEST(Exchange, OwnedProgramsStayTheCataloguePrefix) {
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    core::Random random(seed);
    // The player's choices come from their own generator, so draws made by the exchange do not
    // shift them.
    core::Random player(seed * 7919);
    GameState state;
    for (int step = 0; step < 120; ++step) {
      // Two moves out of three visit the exchange, the third tries to finish the next task.
      switch (player.below(3)) {
        case 0:
        case 1:
          if (exchange::draw(state, random)) {
            // 0 to 119$ reaches both sides of the prices, 30$, 40$ and 70$, so deals succeed and
            // fail along the way.
            state.Money = player.below(120);
            exchange::deal(state);
          }
          break;
        default:
          // This order is what keeps the prefix whole. Program 3 comes with task 1, which needs 1
          // and 2; program 4 is offered after task 2; bomb and virus wait for the standing from
          // task 4, which follows task 3 and its need for program 4. Moving the standing earlier
          // would let the bomb come before program 4.
          if (state.Task1_State != 2) {
            if (state.Has_Cracker && state.Has_Access) {
              state.Task1_State = 2;
              state.Has_Mask = true;
            }
          } else if (state.Task2_State != 2) {
            state.Task2_State = 2;
          } else if (state.Task3_State != 2) {
            if (state.Has_Cool_Mask) state.Task3_State = 2;
          } else if (state.Task4_State != 2) {
            state.Task4_State = 2;
            state.Hack_Pro = true;
          }
          break;
      }
      // Checked after each step, not just at the end, because a gap could be filled again by a
      // later deal.
      ASSERT_TRUE(hacking::ownedArePrefix(state)) << "seed " << seed << ", step " << step;
      ASSERT_GE(state.Money, 0);
    }
  }
}

}  // namespace
