// The first road of every player: search the shop, buy the first computer, see the points at
// the next hour and become a "Юзер".
#include <gtest/gtest.h>

#include "support/scenario.h"
#include "work/offer_search.h"

namespace {

using testing_support::Scenario;
using testing_support::SearchEnd;
using testing_support::waitForSearch;

TEST(FirstRoad, BuyTheFirstComputerAndBecomeAUser) {
  Scenario s;
  s.enterName("Вася");
  s.hours(3);
  auto& main = s.main();
  ui::Form& search = s.form("Form15");
  ui::Form& shop = s.form("Form3");

  // "Компьютерные дела" searches until an offer turns up.
  bool inShop = false;
  for (int attempt = 0; attempt < 40 && !inShop; ++attempt) {
    s.audio.clear();
    s.hours(1);
    s.host.run([&] { s.state().Idle_Hours = 5; });
    ASSERT_TRUE(s.host.click(main.Panel9));
    EXPECT_EQ(s.state().Idle_Hours, 0);
    EXPECT_EQ(s.audio.count("play:Click"), 1);
    EXPECT_EQ(s.state().Search_Target, 1);
    ASSERT_EQ(s.topDialog(), &search);
    EXPECT_EQ(search.caption(), "Поиск предложений...");
    const int hour = s.state().Total_Hours;
    const int ticks = s.state().Search_Ticks;
    if (waitForSearch(s) == SearchEnd::Found) {
      inShop = true;
    } else {
      EXPECT_EQ(s.control<ui::Label>("Form15", "Label2").text(), "ничего нет !");
      ASSERT_TRUE(s.host.click(s.control("Form15", "Button1")));
    }
    EXPECT_EQ(s.state().Total_Hours, hour + ticks) << "one game hour per second of searching";
  }
  ASSERT_TRUE(inShop);
  ASSERT_EQ(s.topDialog(), &shop);
  EXPECT_FALSE(search.visible());

  // The offer, then the purchase.
  ASSERT_TRUE(s.host.mouseMove(s.control("Form3", "Button2")));
  EXPECT_EQ(s.control<ui::Label>("Form3", "Label6").text(), "386DX-40 за 10$");
  ASSERT_TRUE(s.host.click(s.control("Form3", "Button2")));
  EXPECT_EQ(s.state().Computer, "386DX-40");
  EXPECT_EQ(s.state().Money, 50);
  EXPECT_EQ(s.state().Bonus, 4);
  EXPECT_EQ(main.Lab_Computer.text(), "386DX-40");
  EXPECT_EQ(main.Lab_Money.text(), "50$");
  EXPECT_EQ(main.Lab_Bonus.text(), "0");
  EXPECT_EQ(s.control("Form3", "Button2").caption(), "Upgrade компьютера");

  // "Вернуться" leaves the shop and the search behind it.
  ASSERT_TRUE(s.host.click(s.control("Form3", "Button1")));
  EXPECT_EQ(s.topDialog(), nullptr);
  EXPECT_EQ(s.state().Search_Target, 0);
  EXPECT_EQ(main.Lab_Bonus.text(), "0");
  s.hours(1);
  EXPECT_EQ(main.Lab_Bonus.text(), "4");

  // Points from elsewhere bring the rank: the next hour makes a "Юзер".
  s.host.run([&] { s.state().Bonus = 30; });
  s.hours(1);
  ASSERT_EQ(s.topDialog(), &s.form("Form17"));
  EXPECT_EQ(s.state().Status, "Юзер");
  EXPECT_EQ(main.Lab_Status.text(), "Юзер");
  EXPECT_EQ(s.control<ui::Label>("Form17", "Label4").text(), "Юзер");
  ASSERT_TRUE(s.host.click(s.control("Form17", "Button1")));
  EXPECT_EQ(main.caption(), "Юзер Вася");
  EXPECT_EQ(s.topDialog(), nullptr);

  // From now on the hacking entry is no longer refused: it opens the hacking hub.
  s.host.run([&] { main.postMessage("", ""); });
  ASSERT_TRUE(s.host.click(main.Panel11));
  EXPECT_EQ(s.topDialog(), &s.form("Form10"));
  EXPECT_EQ(main.Lab_Mes1.text(), "");
}

}  // namespace
