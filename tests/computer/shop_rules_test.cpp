/*
 * Checks the shop's upgrade ladders against one table that holds a row for each step of the six
 * items, with its price, points, messages and the computers that pass or fail its test. Most
 * ladder tests place a GameState below a step, call buy() and then compare either the changed
 * fields or an unchanged snapshot(). Others climb many steps on one state, where the order of
 * buying matters because the parts test the computer's level. The last two tests read the offers
 * and captions, which follow the level an item has reached.
 */
#include "computer/shop_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace computer::shop {
namespace {

using core::GameState;

// Everything the shop could touch.
auto snapshot(const GameState& s) {
  // The tuple holds copies, so a snapshot taken before buy() keeps the old values while the state
  // itself changes.
  return std::make_tuple(s.Money, s.Bonus, s.Computer, s.Memory, s.HDD, s.Modem, s.CD_ROM, s.SB,
                         s.Shop_Spare, s.Idle_Hours, s.Status);
}

// Hands back a reference into the state, so tests both read a level and set one through it. The
// switch must cover a new Item too, or the final return would make its level read and write the
// sound card's field.
std::string& field(GameState& s, Item item) {
  switch (item) {
    case Item::Computer:
      return s.Computer;
    case Item::Memory:
      return s.Memory;
    case Item::HDD:
      return s.HDD;
    case Item::Modem:
      return s.Modem;
    case Item::CD_ROM:
      return s.CD_ROM;
    case Item::SB:
      return s.SB;
  }
  return s.SB;
}

// One step of a ladder as the player meets it: the computer that passes its test and the
// computers that fail it (an empty list: any computer will do).
struct Row {
  Item item;
  std::string_view from, to;
  int price, points;
  // Empty in the computer's own rows, where at() ignores it.
  std::string_view passing;
  std::vector<std::string_view> failing;
  std::array<std::string_view, 3> lines;
  bool top;
};

// Computers too weak for a step that needs a 486 or, in the next list, a Pentium.
const std::vector<std::string_view> kOld = {"386DX-40"};
const std::vector<std::string_view> kOldOrMid = {"386DX-40", "486DX-66"};

const std::vector<Row>& rows() {
  // Built on the first call and then shared; the string views inside point to literals, which
  // outlive it. Within an item the rows follow the ladder, so one row's "to" is the next row's
  // "from".
  static const std::vector<Row> r = {
      {Item::Computer,
       "Пока нет",
       "386DX-40",
       10,
       4,
       "",
       {},
       {"Вы купили старый", "386DX компьютер", "и заплатили 10$"},
       false},
      {Item::Computer,
       "386DX-40",
       "486DX-66",
       30,
       1,
       "",
       {},
       {"Вы купили недорогой", "486DX компьютер", "и заплатили 30$"},
       false},
      {Item::Computer,
       "486DX-66",
       "Pentium",
       80,
       1,
       "",
       {},
       {"Вы купили новый", "Pentium компьютер", "и заплатили 80$"},
       true},
      {Item::Memory,
       "Пока нет",
       "4Mb",
       5,
       3,
       "386DX-40",
       {},
       {"Вы купили 4Mb RAM", "Теперь у вас 4Mb", "оперативной памяти"},
       false},
      {Item::Memory,
       "4Mb",
       "16Mb",
       15,
       1,
       "486DX-66",
       kOld,
       {"Вы купили 12Mb RAM", "Теперь у вас 16Mb", "оперативной памяти"},
       false},
      {Item::Memory,
       "16Mb",
       "32Mb",
       20,
       1,
       "Pentium",
       kOldOrMid,
       {"Вы купили 16Mb RAM", "Теперь у вас 32Mb", "оперативной памяти"},
       false},
      // The top steps of memory and disk test no computer of their own.
      {Item::Memory,
       "32Mb",
       "64Mb",
       40,
       1,
       "386DX-40",
       {},
       {"Вы купили 32Mb RAM", "Теперь у вас 64Mb", "оперативной памяти"},
       true},
      {Item::HDD,
       "Пока нет",
       "210Mb",
       20,
       2,
       "386DX-40",
       {},
       {"Вы купили винт на", "210Mb, поздравляем", "вас с покупкой !"},
       false},
      {Item::HDD,
       "210Mb",
       "850Mb",
       50,
       1,
       "486DX-66",
       kOld,
       {"Вы купили винт на", "850Mb, поздравляем", "вас с покупкой !"},
       false},
      {Item::HDD,
       "850Mb",
       "1,6Gb",
       100,
       1,
       "Pentium",
       kOldOrMid,
       {"Вы купили винт на", "1,6Gb, поздравляем", "вас с покупкой !"},
       false},
      {Item::HDD,
       "1,6Gb",
       "2,5Gb",
       200,
       1,
       "386DX-40",
       {},
       {"Вы купили винт на", "2,5Gb, поздравляем", "вас с покупкой !"},
       true},
      {Item::Modem,
       "Пока нет",
       "2400bit",
       10,
       2,
       "386DX-40",
       {},
       {"Вы купили модем на", "2400b, поздравляем", "вас с покупкой !"},
       false},
      {Item::Modem,
       "2400bit",
       "14400bit",
       25,
       1,
       "486DX-66",
       kOld,
       {"Вы купили модем на", "14400b, поздравляем", "вас с покупкой !"},
       false},
      {Item::Modem,
       "14400bit",
       "28800bit",
       50,
       1,
       "Pentium",
       kOldOrMid,
       {"Вы купили модем на", "28800b, поздравляем", "вас с покупкой !"},
       true},
      {Item::CD_ROM,
       "Пока нет",
       "4xSpeed",
       30,
       1,
       "386DX-40",
       {},
       {"Вы купили CD-ROM", "4xSpeed, поздравля-", "ем вас с покупкой !"},
       false},
      {Item::CD_ROM,
       "4xSpeed",
       "8xSpeed",
       50,
       1,
       "486DX-66",
       kOld,
       {"Вы купили CD-ROM", "8xSpeed, поздравля-", "ем вас с покупкой !"},
       false},
      {Item::CD_ROM,
       "8xSpeed",
       "16xSpeed",
       80,
       1,
       "Pentium",
       kOldOrMid,
       {"Вы купили CD-ROM", "16xSpeed, поздравля-", "ем вас с покупкой !"},
       true},
      {Item::SB,
       "Пока нет",
       "Есть",
       50,
       3,
       "Pentium",
       {"Пока нет", "386DX-40", "486DX-66"},
       {"Вы купили новый", "SoundBlaster 16", "Рулезная вещь !"},
       true},
  };
  return r;
}

// Puts the buyer just below the row's step, with the given computer and money and the other items
// at their defaults.
GameState at(const Row& row, std::string_view computer, int money) {
  GameState s;
  // A start other than zero shows that points are added to the old ones: the first computer takes
  // 7 to 11.
  s.Bonus = 7;
  s.Money = money;
  // In a computer row the computer is the thing being bought, so its level comes from the row's
  // "from" on the next line.
  if (row.item != Item::Computer) s.Computer = computer;
  field(s, row.item) = row.from;
  return s;
}

std::string where(const Row& row) {
  return std::string(row.from) + " -> " + std::string(row.to);
}

TEST(ShopLadder, EveryStepWithJustEnoughMoney) {
  for (const Row& row : rows()) {
    // Exactly the price must be enough: the first memory step starts with 5$ and ends with 0$.
    GameState s = at(row, row.passing, row.price);
    const auto bought = buy(s, row.item);
    // The checks below look into the result, so a refused purchase has to end the test here.
    ASSERT_TRUE(bought) << where(row);
    EXPECT_EQ(field(s, row.item), row.to) << where(row);
    EXPECT_EQ(level(s, row.item), row.to) << where(row);
    EXPECT_EQ(s.Money, 0) << where(row);
    EXPECT_EQ(s.Bonus, 7 + row.points) << where(row);
    EXPECT_EQ(bought->step->message, row.lines) << where(row);
    EXPECT_EQ(bought->first, row.from == "Пока нет") << where(row);
    EXPECT_EQ(bought->top, row.top) << where(row);
    EXPECT_EQ(atTop(s, row.item), row.top) << where(row);
  }
}

TEST(ShopLadder, EveryStepRefusedOneDollarShort) {
  for (const Row& row : rows()) {
    // The computer passes, so the missing dollar is the only ground for refusal: the first modem
    // is tried with 9$ against a price of 10$.
    GameState s = at(row, row.passing, row.price - 1);
    const auto before = snapshot(s);
    EXPECT_FALSE(buy(s, row.item)) << where(row);
    EXPECT_EQ(snapshot(s), before) << where(row);
  }
}

TEST(ShopLadder, EveryStepRefusedToTheWrongComputer) {
  for (const Row& row : rows()) {
    // Rows with an empty list add nothing here.
    for (std::string_view computer : row.failing) {
      // 1000$ exceeds the highest price, 200$, so only the computer can cause the refusal.
      GameState s = at(row, computer, 1000);
      const auto before = snapshot(s);
      EXPECT_FALSE(buy(s, row.item)) << where(row) << " with " << computer;
      EXPECT_EQ(snapshot(s), before) << where(row) << " with " << computer;
    }
  }
}

TEST(ShopLadder, TheFourUpgradesAreSoldOnlyWithAComputer) {
  for (const Row& row : rows()) {
    // The computer needs no other computer, and the sound card's row already lists having none
    // among its failing cases.
    if (row.item == Item::Computer || row.item == Item::SB) continue;
    GameState s = at(row, "Пока нет", 1000);
    const auto before = snapshot(s);
    EXPECT_FALSE(buy(s, row.item)) << where(row);
    EXPECT_EQ(snapshot(s), before) << where(row);
  }
}

TEST(ShopLadder, NothingIsSoldAboveTheTop) {
  const std::pair<Item, std::string_view> tops[] = {
      {Item::Computer, "Pentium"}, {Item::Memory, "64Mb"},     {Item::HDD, "2,5Gb"},
      {Item::Modem, "28800bit"},   {Item::CD_ROM, "16xSpeed"}, {Item::SB, "Есть"}};
  for (const auto& [item, top] : tops) {
    GameState s;
    s.Computer = "Pentium";
    s.Money = 1000;
    // Comes after the Pentium is set; for the computer itself it writes the same level a second
    // time.
    field(s, item) = top;
    const auto before = snapshot(s);
    EXPECT_TRUE(atTop(s, item)) << top;
    EXPECT_FALSE(buy(s, item)) << top;
    EXPECT_EQ(snapshot(s), before) << top;
    EXPECT_EQ(offer(s, item), nullptr) << top;
  }
}

TEST(ShopLadder, ALevelTheLadderDoesNotKnowSellsNothing) {
  GameState s;
  s.Computer = "Pentium";
  s.Money = 1000;
  // 8Mb lies between two rungs, 4Mb and 16Mb, but only a level named in the ladder has a step
  // leading on from it.
  s.Memory = "8Mb";
  EXPECT_FALSE(buy(s, Item::Memory));
  EXPECT_EQ(offer(s, Item::Memory), nullptr);
  EXPECT_EQ(s.Money, 1000);
}

TEST(ShopLadder, OneClickBuysOneLevel) {
  GameState s;
  s.Money = 1000;
  // 1000$ would also pay for the next computer at 30$, yet a single call stops after the first.
  ASSERT_TRUE(buy(s, Item::Computer));
  EXPECT_EQ(s.Computer, "386DX-40");
  EXPECT_EQ(s.Money, 990);
}

TEST(ShopLadder, TheWholeShopCosts865DollarsAndBrings27Points) {
  GameState s;
  // 120$ for the computer, 80$ for memory, 370$ for the disk, 85$ for the modem, 160$ for the
  // CD-ROM and 50$ for the sound card.
  s.Money = 865;
  // The computer first, so that every other ladder can climb to its top.
  for (Item item : kItems) {
    // buy() gives an empty result once no further step can be sold, which ends the loop.
    while (buy(s, item)) {
    }
  }
  for (Item item : kItems)
    EXPECT_TRUE(atTop(s, item)) << static_cast<int>(item);
  EXPECT_EQ(s.Money, 0);
  // 6 points from the computer, 6 from memory, 5 from the disk, 4 from the modem, 3 from the
  // CD-ROM and 3 from the sound card.
  EXPECT_EQ(s.Bonus, 27);
}

TEST(ShopLadder, AWeakComputerStopsTheUpgradesUntilABetterOneComes) {
  struct Case {
    std::string_view computer;
    std::array<std::string_view, 5> levels;  // memory, disk, modem, CD-ROM, sound card
  };
  const Case cases[] = {
      {"386DX-40", {"4Mb", "210Mb", "2400bit", "4xSpeed", "Пока нет"}},
      {"486DX-66", {"16Mb", "850Mb", "14400bit", "8xSpeed", "Пока нет"}},
      {"Pentium", {"64Mb", "2,5Gb", "28800bit", "16xSpeed", "Есть"}},
  };
  // One state runs through all three cases, so the parts climb on from where the weaker computer
  // left them: memory goes to 4Mb, to 16Mb, then through 32Mb to 64Mb.
  GameState s;
  // Far more than the whole shop costs, so only the computer can hold a ladder back.
  s.Money = 100000;
  for (const Case& c : cases) {
    // The assertion leaves the test if a purchase fails; without it the loop would have no end.
    while (s.Computer != c.computer)
      ASSERT_TRUE(buy(s, Item::Computer));
    const Item parts[] = {Item::Memory, Item::HDD, Item::Modem, Item::CD_ROM, Item::SB};
    for (int i = 0; i < 5; ++i) {
      // Stops at the first refused step: with a 486 memory goes from 4Mb to 16Mb, since the step
      // to 32Mb wants a Pentium.
      while (buy(s, parts[i])) {
      }
      EXPECT_EQ(level(s, parts[i]), c.levels[static_cast<std::size_t>(i)]) << c.computer;
    }
  }
}

TEST(ShopOffers, DependOnlyOnTheLevel) {
  struct Case {
    Item item;
    std::string_view level, line1, line2;
  };
  // A stored level is written with a comma, as in 1,6Gb, while the offer shows a point, 1.6Gb, so
  // neither string can be derived from the other by plain copying.
  const Case cases[] = {
      {Item::Computer, "Пока нет", "Сейчас можно купить", "386DX-40 за 10$"},
      {Item::Computer, "386DX-40", "Сейчас можно купить", "486DX-66 за 30$"},
      {Item::Computer, "486DX-66", "Сейчас можно купить", "Pentium за 80$"},
      {Item::Memory, "Пока нет", "Сейчас можно купить", "4Mb памяти за 5$"},
      {Item::Memory, "4Mb", "Доступен upgrade", "до 16Mb за 15$"},
      {Item::Memory, "16Mb", "Доступен upgrade", "до 32Mb за 20$"},
      {Item::Memory, "32Mb", "Доступен upgrade", "до 64Mb за 40$"},
      {Item::HDD, "Пока нет", "Сейчас можно купить", "винт на 210Mb за 20$"},
      {Item::HDD, "210Mb", "Доступен upgrade", "до 850Mb за 50$"},
      {Item::HDD, "850Mb", "Доступен upgrade", "до 1.6Gb за 100$"},
      {Item::HDD, "1,6Gb", "Доступен upgrade", "до 2.5Gb за 200$"},
      {Item::Modem, "Пока нет", "Можно купить модем", "на 2400bit за 10$"},
      {Item::Modem, "2400bit", "Доступен upgrade", "до 14400bit за 25$"},
      {Item::Modem, "14400bit", "Доступен upgrade", "до 28800bit за 50$"},
      {Item::CD_ROM, "Пока нет", "Доступен CD-ROM", "4xSpeed за 30$"},
      {Item::CD_ROM, "4xSpeed", "Доступен upgrade", "до 8xSpeed за 50$"},
      {Item::CD_ROM, "8xSpeed", "Доступен upgrade", "до 16xSpeed за 80$"},
      {Item::SB, "Пока нет", "Вы можете купить", "SoundBlaster за 50$"},
  };
  for (const Case& c : cases) {
    // No money and no computer: the offer is shown all the same.
    GameState s;
    s.Money = 0;
    field(s, c.item) = c.level;
    const Step* step = offer(s, c.item);
    // offer() returns a null pointer at the top. The cases here all have a step ahead, and the
    // assertion guards the reads that follow.
    ASSERT_NE(step, nullptr) << c.level;
    EXPECT_EQ(step->offer[0], c.line1) << c.level;
    EXPECT_EQ(step->offer[1], c.line2) << c.level;
  }
}

TEST(ShopCaptions, PurchaseWhileNothingIsOwnedUpgradeAfterwards) {
  struct Case {
    Item item;
    std::string_view none, owned;
  };
  const Case cases[] = {
      {Item::Computer, "Купить компьютер", "Upgrade компьютера"},
      {Item::Memory, "Покупка памяти", "Upgrade памяти"},
      {Item::HDD, "Покупка винта", "Upgrade винта"},
      {Item::Modem, "Покупка модема", "Upgrade модема"},
      {Item::CD_ROM, "Покупка CD-ROM", "Upgrade CD-ROM"},
      {Item::SB, "Sound Blaster", "Sound Blaster"},
  };
  for (const Case& c : cases) {
    GameState s;
    EXPECT_EQ(caption(s, c.item), c.none);
    // This text is on no ladder: a level other than the one for nothing owned is enough for the
    // upgrade caption.
    field(s, c.item) = "что-то";
    EXPECT_EQ(caption(s, c.item), c.owned);
  }
  EXPECT_TRUE(ladder(Item::SB).upgradeCaption.empty()) << "the sound card's caption stays";
}

}  // namespace
}  // namespace computer::shop
