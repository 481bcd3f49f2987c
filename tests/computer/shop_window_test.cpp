// The computer shop on the virtual host, reached through "Компьютерные дела".
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "support/scenario.h"
#include "support/window_dump.h"
#include "work/offer_search.h"

namespace {

using testing_support::Scenario;
using testing_support::searchUntilFound;

// Searches through Panel9 until the shop turns up and leaves it as the top dialog. It returns void
// because the ASSERT macros need that, and a failure leaves only this helper, so the calling test
// runs on.
void openShop(Scenario& s) {
  ASSERT_TRUE(searchUntilFound(s, s.main().Panel9));
  ASSERT_EQ(s.topDialog(), &s.form("Form3"));
}

// The reference is to the control itself, so a caption or enabled state read after a click is the
// new one.
ui::Button& button(Scenario& s, const char* name) {
  return s.control<ui::Button>("Form3", name);
}
std::string text(Scenario& s, const char* label) {
  return s.control<ui::Label>("Form3", label).text();
}
// The three lines that report the last purchase; until there is one they hold the greeting.
std::vector<std::string> message(Scenario& s) {
  return {text(s, "Label1"), text(s, "Label2"), text(s, "Label3")};
}
// The two lines that a hover fills and that are empty again after a top step is bought or the shop
// is left.
std::vector<std::string> offer(Scenario& s) {
  return {text(s, "Label5"), text(s, "Label6")};
}

// Everything a person could see in the shop and the main window ...
std::vector<std::string> windows(Scenario& s) {
  // Main window first and shop second, in a fixed order, so two results can be compared line by
  // line.
  std::vector<std::string> lines = testing_support::dumpWindow(s.form("Form1"));
  for (std::string& line : testing_support::dumpWindow(s.form("Form3")))
    lines.push_back(std::move(line));
  return lines;
}
// ... and what the shop may change besides.
auto state(Scenario& s) {
  // The tuple copies the values, so an earlier result stays as it was. The number of audio events
  // and the top dialog belong to it too, so a refusal that added a sound or opened a window would
  // be noticed.
  const core::GameState& st = s.state();
  return std::make_tuple(st.Money, st.Bonus, st.Computer, st.Memory, st.HDD, st.Modem, st.CD_ROM,
                         st.SB, st.Shop_Spare, st.Idle_Hours, s.audio.events().size(),
                         s.topDialog());
}

TEST(ShopWindow, OpensWithItsDesignedLook) {
  Scenario s;
  s.enterName("Вася");
  openShop(s);
  ui::Form& shop = s.form("Form3");
  EXPECT_EQ(shop.caption(), "Компьютерные дела");
  EXPECT_EQ(shop.clientWidth(), 288);
  EXPECT_EQ(shop.clientHeight(), 186);
  EXPECT_EQ(shop.borderIcons(), (ui::BorderIcons{false, false, false}));
  // The six buttons stand 29 apart, 25 high with a gap of 4: 8 + 5 * 29 gives 153 for the last.
  const struct {
    const char* name;
    int top;
    const char* caption;
  } items[] = {{"Button2", 8, "Купить компьютер"}, {"Button3", 37, "Покупка памяти"},
               {"Button4", 66, "Покупка винта"},   {"Button5", 95, "Покупка модема"},
               {"Button6", 124, "Покупка CD-ROM"}, {"Button7", 153, "Sound Blaster"}};
  for (const auto& item : items) {
    const ui::Button& b = button(s, item.name);
    EXPECT_EQ(b.bounds(), (ui::Rect{6, item.top, 139, 25})) << item.name;
    EXPECT_EQ(b.caption(), item.caption) << item.name;
    EXPECT_EQ(b.font().color, ui::colors::Red) << item.name;
    EXPECT_TRUE(b.font().bold) << item.name;
    EXPECT_TRUE(b.enabled()) << item.name;
  }
  EXPECT_EQ(button(s, "Button1").caption(), "Вернуться");
  EXPECT_EQ(message(s),
            (std::vector<std::string>{"Вы хотите обновить", "ваш компьютер ?", "Нет проблем !"}));
  // Nothing has been hovered over yet, so there is no offer to show.
  EXPECT_EQ(offer(s), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(s.control<ui::Label>("Form3", "Label5").font().color, ui::colors::Navy);
  EXPECT_EQ(s.control<ui::Image>("Form3", "Image1").picture(), "computer");
}

TEST(ShopWindow, TheFirstComputerForTenDollars) {
  Scenario s;
  s.enterName("Вася");
  openShop(s);
  // Set after the shop is open, so the purchase has to go by the money held at the click and not
  // at the opening.
  s.host.run([&] { s.state().Money = 10; });
  ASSERT_TRUE(s.host.click(button(s, "Button2")));
  EXPECT_EQ(s.state().Computer, "386DX-40");
  EXPECT_EQ(s.state().Money, 0);
  EXPECT_EQ(s.state().Bonus, 4);
  EXPECT_EQ(button(s, "Button2").caption(), "Upgrade компьютера");
  // The read-outs for computer and money follow the purchase at once. The points do not: the state
  // already has 4 while the label still says 0.
  EXPECT_EQ(s.main().Lab_Computer.text(), "386DX-40");
  EXPECT_EQ(s.main().Lab_Money.text(), "0$");
  EXPECT_EQ(s.main().Lab_Bonus.text(), "0") << "the clock shows the points at its next tick";
  EXPECT_EQ(message(s),
            (std::vector<std::string>{"Вы купили старый", "386DX компьютер", "и заплатили 10$"}));
  EXPECT_EQ(s.topDialog(), &s.form("Form3"));
}

TEST(ShopWindow, ARefusedPurchaseChangesNothingAtAll) {
  struct Case {
    const char* what;
    std::function<void(core::GameState&)> setUp;
    const char* button;
  };
  // The cases cover money, the computer and a ladder already at its top as grounds for refusal.
  // Where money is not the point, 1000$ exceeds any single price.
  const Case cases[] = {
      {"nine dollars for the computer", [](core::GameState& st) { st.Money = 9; }, "Button2"},
      {"memory without a computer", [](core::GameState& st) { st.Money = 1000; }, "Button3"},
      {"disk without a computer", [](core::GameState& st) { st.Money = 1000; }, "Button4"},
      {"modem without a computer", [](core::GameState& st) { st.Money = 1000; }, "Button5"},
      {"CD-ROM without a computer", [](core::GameState& st) { st.Money = 1000; }, "Button6"},
      {"sound card in a 486",
       [](core::GameState& st) {
         st.Money = 1000;
         st.Computer = "486DX-66";
       },
       "Button7"},
      {"16Mb in a 386",
       [](core::GameState& st) {
         st.Money = 1000;
         st.Computer = "386DX-40";
         st.Memory = "4Mb";
       },
       "Button3"},
      {"a modem one dollar short",
       [](core::GameState& st) {
         st.Money = 9;
         st.Computer = "386DX-40";
       },
       "Button5"},
      {"memory above the top",
       [](core::GameState& st) {
         st.Money = 1000;
         st.Computer = "Pentium";
         st.Memory = "64Mb";
       },
       "Button3"},
  };
  for (const Case& c : cases) {
    // A new scenario for each case, so an earlier setup cannot pay for or equip a later one.
    Scenario s;
    s.enterName("Вася");
    openShop(s);
    s.host.run([&] { c.setUp(s.state()); });
    // Both records are taken after the setup, so the comparison below shows what the click did and
    // not what the setup did.
    const auto windowsBefore = windows(s);
    const auto stateBefore = state(s);
    // The button takes the click although nothing can be bought; the refusal comes from the shop
    // behind it.
    ASSERT_TRUE(s.host.click(button(s, c.button))) << c.what;
    EXPECT_EQ(testing_support::differingLines(windowsBefore, windows(s)),
              std::vector<std::string>{})
        << c.what;
    EXPECT_TRUE(state(s) == stateBefore) << c.what;
  }
}

// The whole shop, bought step by step in a row: the offer seen on hover before each click,
// the read-out after it, and every button grey at the end.
TEST(ShopWindow, TheWholeShopStepByStep) {
  Scenario s;
  s.enterName("Вася");
  openShop(s);
  // Exactly the price of the whole shop, 120 + 80 + 370 + 85 + 160 + 50, so a step that charged
  // too much would stop a later purchase and one that charged too little would leave a rest.
  s.host.run([&] { s.state().Money = 865; });
  // Kept so that the sum at the end counts only the points earned from here on.
  const int bonus = s.state().Bonus;
  struct Step {
    const char* button;
    const char* offer1;
    const char* offer2;
    const char* level;
    // A pointer to a member of the main window lets a row name its label without having the window
    // at hand; the loop below joins the two with the .* operator.
    ui::Label game::MainWindow::*readout;
  };
  using W = game::MainWindow;
  // The three computers come first because the steps of the parts test for them. Within one button
  // the rows follow its ladder, so the level expected after one row is the one the next offer
  // starts from.
  const Step steps[] = {
      {"Button2", "Сейчас можно купить", "386DX-40 за 10$", "386DX-40", &W::Lab_Computer},
      {"Button2", "Сейчас можно купить", "486DX-66 за 30$", "486DX-66", &W::Lab_Computer},
      {"Button2", "Сейчас можно купить", "Pentium за 80$", "Pentium", &W::Lab_Computer},
      {"Button3", "Сейчас можно купить", "4Mb памяти за 5$", "4Mb", &W::Lab_Memory},
      {"Button3", "Доступен upgrade", "до 16Mb за 15$", "16Mb", &W::Lab_Memory},
      {"Button3", "Доступен upgrade", "до 32Mb за 20$", "32Mb", &W::Lab_Memory},
      {"Button3", "Доступен upgrade", "до 64Mb за 40$", "64Mb", &W::Lab_Memory},
      {"Button4", "Сейчас можно купить", "винт на 210Mb за 20$", "210Mb", &W::Lab_HDD},
      {"Button4", "Доступен upgrade", "до 850Mb за 50$", "850Mb", &W::Lab_HDD},
      {"Button4", "Доступен upgrade", "до 1.6Gb за 100$", "1,6Gb", &W::Lab_HDD},
      {"Button4", "Доступен upgrade", "до 2.5Gb за 200$", "2,5Gb", &W::Lab_HDD},
      {"Button5", "Можно купить модем", "на 2400bit за 10$", "2400bit", &W::Lab_Modem},
      {"Button5", "Доступен upgrade", "до 14400bit за 25$", "14400bit", &W::Lab_Modem},
      {"Button5", "Доступен upgrade", "до 28800bit за 50$", "28800bit", &W::Lab_Modem},
      {"Button6", "Доступен CD-ROM", "4xSpeed за 30$", "4xSpeed", &W::Lab_CD_ROM},
      {"Button6", "Доступен upgrade", "до 8xSpeed за 50$", "8xSpeed", &W::Lab_CD_ROM},
      {"Button6", "Доступен upgrade", "до 16xSpeed за 80$", "16xSpeed", &W::Lab_CD_ROM},
      {"Button7", "Вы можете купить", "SoundBlaster за 50$", "Есть", &W::Lab_SB},
  };
  for (const Step& step : steps) {
    // The offer is read between hover and click, while the level is still the old one: the second
    // row shows the 486DX-66 for 30$ with a 386DX-40 owned.
    ASSERT_TRUE(s.host.mouseMove(button(s, step.button))) << step.level;
    EXPECT_EQ(offer(s), (std::vector<std::string>{step.offer1, step.offer2})) << step.level;
    ASSERT_TRUE(s.host.click(button(s, step.button))) << step.level;
    EXPECT_EQ((s.main().*step.readout).text(), step.level);
    // 855$ after the first row and 745$ after the third, when the computers are paid for.
    EXPECT_EQ(s.main().Lab_Money.text(), std::to_string(s.state().Money) + "$");
    for (const char* name : {"Label1", "Label2", "Label3", "Label5", "Label6"}) {
      const auto& l = s.control<ui::Label>("Form3", name);
      // The right edge of a label has to stay within the form's client width of 288, whatever text
      // the step has put there.
      EXPECT_LE(l.left() + l.width(), s.form("Form3").clientWidth()) << name << " " << l.text();
    }
  }
  EXPECT_EQ(s.state().Money, 0);
  // 6 + 6 + 5 + 4 + 3 + 3 points, for the buttons from top to bottom.
  EXPECT_EQ(s.state().Bonus, bonus + 27);
  // Five captions have turned to their upgrade form; the sound card has one caption for both.
  const std::pair<const char*, const char*> captions[] = {
      {"Button2", "Upgrade компьютера"}, {"Button3", "Upgrade памяти"},
      {"Button4", "Upgrade винта"},      {"Button5", "Upgrade модема"},
      {"Button6", "Upgrade CD-ROM"},     {"Button7", "Sound Blaster"}};
  for (const auto& [name, caption] : captions) {
    EXPECT_EQ(button(s, name).caption(), caption) << name;
    EXPECT_FALSE(button(s, name).enabled()) << name;
    EXPECT_FALSE(s.host.mouseMove(button(s, name))) << "a grey button shows no offer";
  }
  EXPECT_EQ(offer(s), (std::vector<std::string>{"", ""})) << "the top step clears the offer";
  EXPECT_EQ(message(s),
            (std::vector<std::string>{"Вы купили новый", "SoundBlaster 16", "Рулезная вещь !"}));
}

TEST(ShopWindow, ARefusedClickKeepsTheOfferAndAnUnknownLevelKeepsTheLines) {
  Scenario s;
  s.enterName("Вася");
  openShop(s);
  // The step to 16Mb needs a 486, so the click below is refused for the computer and not for the
  // money, 1000$ against 15$.
  s.host.run([&] {
    s.state().Money = 1000;
    s.state().Computer = "386DX-40";
    s.state().Memory = "4Mb";
  });
  ASSERT_TRUE(s.host.mouseMove(button(s, "Button3")));
  // The offer appears although this computer cannot take the memory, because an offer looks at the
  // level alone.
  EXPECT_EQ(offer(s), (std::vector<std::string>{"Доступен upgrade", "до 16Mb за 15$"}));
  ASSERT_TRUE(s.host.click(button(s, "Button3")));
  EXPECT_EQ(s.state().Memory, "4Mb");
  // The refusal leaves both the level and the offer lines alone.
  EXPECT_EQ(offer(s), (std::vector<std::string>{"Доступен upgrade", "до 16Mb за 15$"}));
  // At the top by the state alone the button is still enabled, and its hover says nothing new.
  s.host.run([&] { s.state().SB = "Есть"; });
  // With no step left there is nothing to write, so the lines keep the memory offer from the
  // earlier hover.
  ASSERT_TRUE(s.host.mouseMove(button(s, "Button7")));
  EXPECT_EQ(offer(s), (std::vector<std::string>{"Доступен upgrade", "до 16Mb за 15$"}));
}

TEST(ShopWindow, CaptionsFollowTheStateWhenItBecomesActive) {
  Scenario s;
  s.enterName("Вася");
  openShop(s);
  // The shop is closed while the state changes, so the captions come out right only if they are
  // worked out again on reopening.
  ASSERT_TRUE(s.host.click(button(s, "Button1")));
  s.host.run([&] {
    s.state().Computer = "Pentium";
    s.state().Memory = "16Mb";
    s.state().Modem = "2400bit";
    s.state().SB = "Есть";
  });
  openShop(s);
  // The disk and the CD-ROM were left unowned and so keep their purchase captions among the
  // changed ones.
  EXPECT_EQ(button(s, "Button2").caption(), "Upgrade компьютера");
  EXPECT_EQ(button(s, "Button3").caption(), "Upgrade памяти");
  EXPECT_EQ(button(s, "Button4").caption(), "Покупка винта");
  EXPECT_EQ(button(s, "Button5").caption(), "Upgrade модема");
  EXPECT_EQ(button(s, "Button6").caption(), "Покупка CD-ROM");
  EXPECT_EQ(button(s, "Button7").caption(), "Sound Blaster");
  // Only a purchase greys a button.
  EXPECT_TRUE(button(s, "Button2").enabled());
  // The Pentium and the owned sound card are both the top of their ladders, yet a level written
  // into the state leaves the buttons enabled.
  EXPECT_TRUE(button(s, "Button7").enabled());
}

TEST(ShopWindow, ReturnResetsTheLinesAndAGreyButtonStaysGrey) {
  Scenario s;
  s.enterName("Вася");
  openShop(s);
  // Enough for the sound card at 50$, which also needs the Pentium.
  s.host.run([&] {
    s.state().Money = 200;
    s.state().Computer = "Pentium";
  });
  // The sound card has a single step, so one purchase reaches the top and greys the button.
  ASSERT_TRUE(s.host.click(button(s, "Button7")));
  // Fills the offer lines, so that the return has something to clear.
  ASSERT_TRUE(s.host.mouseMove(button(s, "Button5")));
  EXPECT_EQ(offer(s), (std::vector<std::string>{"Можно купить модем", "на 2400bit за 10$"}));
  ASSERT_TRUE(s.host.click(button(s, "Button1")));
  EXPECT_EQ(s.topDialog(), nullptr);
  EXPECT_EQ(message(s),
            (std::vector<std::string>{"Вы хотите обновить", "ваш компьютер ?", "Нет проблем !"}));
  EXPECT_EQ(offer(s), (std::vector<std::string>{"", ""}));
  openShop(s);
  // The grey set by the purchase outlasts the closing and reopening, while the message lines start
  // afresh.
  EXPECT_FALSE(button(s, "Button7").enabled());
  EXPECT_EQ(message(s),
            (std::vector<std::string>{"Вы хотите обновить", "ваш компьютер ?", "Нет проблем !"}));
}

}  // namespace
